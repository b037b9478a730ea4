-- As marcas das gravações: depois de perder a resposta de uma gravação, o
-- programa reconecta e procura a marca que a transação gravou para saber se
-- ela chegou ao fim antes de mandá-la de novo.
CREATE TABLE IF NOT EXISTS marca_gravacao (
  marca    CHAR(32) NOT NULL,
  momento  DATETIME NOT NULL,
  PRIMARY KEY (marca),
  KEY ix_marca_gravacao_momento (momento)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Marcas das gravações, para saber depois de uma reconexão se uma gravação chegou ao fim';
