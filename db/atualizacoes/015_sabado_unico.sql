-- Um sábado se abre uma vez por igreja e classe: duas estações abrindo o mesmo
-- sábado ao mesmo tempo deixavam dois cabeçalhos de chamada (chamada_es) para
-- a mesma classe e data, cada um com sua linha de contagem (chamada_aponta) e
-- suas linhas de presença (lista_es). Fica o cabeçalho mais recente (maior
-- código); as linhas dos outros passam para ele sem perder marca: um aluno
-- fica com uma linha só, com a melhor marca que teve (P antes de J antes de
-- F), e a contagem fica uma só, com os presentes e a lista recontados.

DROP TABLE IF EXISTS atualiza_sabado_duplicado;
CREATE TABLE atualiza_sabado_duplicado (
  velho    INT NOT NULL,
  mantido  INT NOT NULL,
  PRIMARY KEY (velho)
) ENGINE=InnoDB;

-- Cada cabeçalho da mesma igreja, classe e data, e também o que fica
-- (apontando para si mesmo), para juntar as linhas dos dois lados.
INSERT INTO atualiza_sabado_duplicado (velho, mantido)
SELECT c.codigo, d.mantido
  FROM chamada_es c
  JOIN (SELECT igreja, classe, datamov, MAX(codigo) AS mantido
          FROM chamada_es
         GROUP BY igreja, classe, datamov
        HAVING COUNT(*) > 1) d
    ON c.igreja = d.igreja AND c.classe = d.classe AND c.datamov = d.datamov;

-- Presenças: por aluno, fica a linha do cabeçalho mantido (ou a mais recente)
-- com a melhor marca do grupo.
DROP TABLE IF EXISTS atualiza_lista_fica;
CREATE TABLE atualiza_lista_fica (
  fica      INT NOT NULL,
  mantido   INT NOT NULL,
  presenca  CHAR(1) NOT NULL,
  PRIMARY KEY (fica)
) ENGINE=InnoDB;
INSERT INTO atualiza_lista_fica (fica, mantido, presenca)
SELECT COALESCE(MAX(CASE WHEN l.chamada = d.mantido THEN l.codigo END), MAX(l.codigo)), d.mantido, MAX(l.presenca)
  FROM lista_es l
  JOIN atualiza_sabado_duplicado d ON l.chamada = d.velho
 GROUP BY d.mantido, l.aluno;

DELETE l FROM lista_es l
  JOIN atualiza_sabado_duplicado d ON l.chamada = d.velho
  LEFT JOIN atualiza_lista_fica f ON l.codigo = f.fica
 WHERE f.fica IS NULL;

UPDATE lista_es l
  JOIN atualiza_lista_fica f ON l.codigo = f.fica
  JOIN chamada_es c ON c.codigo = f.mantido
   SET l.chamada = f.mantido, l.presenca = f.presenca, l.sabado = c.sabado, l.trimestre = c.trimestre;

-- Contagens: fica a do cabeçalho mantido (ou a mais recente), com as
-- respostas que só as outras tinham.
DROP TABLE IF EXISTS atualiza_aponta_fica;
CREATE TABLE atualiza_aponta_fica (
  fica     INT NOT NULL,
  mantido  INT NOT NULL,
  p02 INT NULL, p03 INT NULL, p04 INT NULL, p05 INT NULL, p06 INT NULL,
  PRIMARY KEY (fica)
) ENGINE=InnoDB;
INSERT INTO atualiza_aponta_fica (fica, mantido, p02, p03, p04, p05, p06)
SELECT COALESCE(MAX(CASE WHEN a.chamada = d.mantido THEN a.codigo END), MAX(a.codigo)), d.mantido,
       MAX(a.p02), MAX(a.p03), MAX(a.p04), MAX(a.p05), MAX(a.p06)
  FROM chamada_aponta a
  JOIN atualiza_sabado_duplicado d ON a.chamada = d.velho
 GROUP BY d.mantido;

DELETE a FROM chamada_aponta a
  JOIN atualiza_sabado_duplicado d ON a.chamada = d.velho
  LEFT JOIN atualiza_aponta_fica f ON a.codigo = f.fica
 WHERE f.fica IS NULL;

UPDATE chamada_aponta a
  JOIN atualiza_aponta_fica f ON a.codigo = f.fica
  JOIN chamada_es c ON c.codigo = f.mantido
   SET a.chamada = f.mantido, a.sabado = c.sabado, a.trimestre = c.trimestre,
       a.p02 = COALESCE(a.p02, f.p02), a.p03 = COALESCE(a.p03, f.p03), a.p04 = COALESCE(a.p04, f.p04),
       a.p05 = COALESCE(a.p05, f.p05), a.p06 = COALESCE(a.p06, f.p06),
       a.p01 = (SELECT COUNT(*) FROM lista_es l WHERE l.chamada = f.mantido AND l.presenca = 'P'),
       a.numalunos = (SELECT COUNT(*) FROM lista_es l WHERE l.chamada = f.mantido);

DELETE c FROM chamada_es c
  JOIN atualiza_sabado_duplicado d ON c.codigo = d.velho
 WHERE d.velho <> d.mantido;

DROP TABLE atualiza_aponta_fica;
DROP TABLE atualiza_lista_fica;
DROP TABLE atualiza_sabado_duplicado;

ALTER TABLE chamada_es ADD UNIQUE KEY ux_chamada_es_sabado (igreja, classe, datamov);
