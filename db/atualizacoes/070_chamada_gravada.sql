-- A gravação da chamada de uma classe deixa, na mesma transação das marcas,
-- uma linha por sábado que cobriu: as classes sem linha num sábado têm a
-- chamada pendente. As marcas sozinhas não dizem isso (uma chamada gravada
-- sem mudança não escreve marca, e a marca não guarda a classe).
CREATE TABLE IF NOT EXISTS chamada_gravada (
  codigo     INT NOT NULL AUTO_INCREMENT,
  igreja     INT NOT NULL DEFAULT 0,
  classe     INT NOT NULL DEFAULT 0,
  dtchamada  DATE     NOT NULL DEFAULT '0000-00-00',
  usuario    INT NOT NULL DEFAULT 0,
  momento    DATETIME NOT NULL DEFAULT '2000-01-01 00:00:00',
  PRIMARY KEY (codigo),
  UNIQUE KEY ux_chamada_gravada (igreja, classe, dtchamada),
  KEY ix_chamada_gravada_data (igreja, dtchamada)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Chamadas gravadas por classe e sábado; escrita pela janela de chamada';

