-- Solicitações com prazo, responsável e histórico.
--
-- Cada tipo de solicitação ganha um prazo em dias para ser atendido (oração e
-- assistência social 7, os outros 14; o cadastro de tipos o altera). Cada
-- solicitação ganha o vencimento (a data mais o prazo do tipo) e o membro
-- responsável por atendê-la (0: ninguém). Cada mudança de situação de uma
-- solicitação (aberta, atribuída, respondida, reaberta, observações) fica numa
-- linha do histórico com o usuário, a data e a hora; a linha guarda a
-- situação da solicitação logo depois da mudança, e assim nada do que uma
-- resposta anterior gravou se perde.

ALTER TABLE solicitacao
  ADD COLUMN prazo INT NOT NULL DEFAULT 14;
UPDATE solicitacao SET prazo = 7 WHERE codigo IN (1, 5);

ALTER TABLE visita_solicita
  ADD COLUMN vencimento DATE NOT NULL DEFAULT '0000-00-00',
  ADD COLUMN responsavel INT NOT NULL DEFAULT 0,
  ADD KEY ix_visita_solicita_vencimento (igreja, resposta, vencimento);

-- A lista impressa do acompanhamento traz o vencimento e o responsável.
ALTER TABLE rel_solicitacoes
  ADD COLUMN vencimento DATE NOT NULL DEFAULT '0000-00-00',
  ADD COLUMN responsavel VARCHAR(150) NOT NULL DEFAULT '';

-- As solicitações já gravadas vencem na sua data mais o prazo do seu tipo.
UPDATE visita_solicita s
  LEFT JOIN solicitacao t ON t.codigo = s.solicitacao
   SET s.vencimento = s.datamov + INTERVAL COALESCE(t.prazo, 14) DAY
 WHERE s.datamov <> '0000-00-00';

CREATE TABLE IF NOT EXISTS solicita_historico (
  codigo        INT NOT NULL AUTO_INCREMENT,
  igreja        INT NOT NULL DEFAULT 0,
  solicita      INT NOT NULL DEFAULT 0,
  evento        VARCHAR(20)  NOT NULL DEFAULT '',
  resposta      CHAR(1)      NOT NULL DEFAULT 'N',
  dataresposta  DATE         NOT NULL DEFAULT '0000-00-00',
  observacao    TEXT NOT NULL DEFAULT '',
  responsavel   INT NOT NULL DEFAULT 0,
  dataid        DATE         NOT NULL DEFAULT '0000-00-00',
  horaid        VARCHAR(12)  NOT NULL DEFAULT '',
  id            INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_solicita_historico_solicita (solicita, codigo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Mudanças de situação das solicitações; escrita pela recepção e pelo acompanhamento';

-- Toda solicitação já gravada começa o histórico com a situação que tem hoje.
INSERT INTO solicita_historico (igreja, solicita, evento, resposta, dataresposta, observacao, responsavel,
  dataid, horaid, id)
SELECT s.igreja, s.codigo, IF(s.resposta = 'S', 'RESPONDIDA', 'ABERTA'), s.resposta, s.dataresposta, s.observacao, s.responsavel, s.datamov, '', 0
  FROM visita_solicita s
 WHERE NOT EXISTS (SELECT 1 FROM solicita_historico h WHERE h.solicita = s.codigo)
 ORDER BY s.codigo;
