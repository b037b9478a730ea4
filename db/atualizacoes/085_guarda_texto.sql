-- Cada gravação é seguida da conferência de texto cortado: o servidor guarda
-- cortado, com um aviso, o texto maior que a coluna, e a conferência faz desse
-- aviso um erro antes da confirmação. Ela ia como um bloco que o servidor
-- compilava a cada gravação; passa a ser o procedimento guarda_texto, no banco
-- e no banco de visões de cada igreja (prepara_igreja o copia e dá à conta da
-- igreja o direito de chamá-lo). entrada_usuario (refeito no lugar, para que
-- a conta das estações siga com o direito de chamá-lo) diz ao programa se o banco da
-- igreja já o tem; sem ele, o programa segue mandando o bloco. Depois dos
-- passos, tools/atualiza-banco.sh refaz cada igreja, que ganha o seu.

DELIMITER $$

CREATE OR REPLACE PROCEDURE guarda_texto()
  CONTAINS SQL SQL SECURITY INVOKER
  COMMENT 'Chamada depois de cada gravação: o aviso de texto cortado (1265, 1406) vira erro'
BEGIN
  DECLARE n INT DEFAULT 0;
  DECLARE i INT DEFAULT 1;
  DECLARE c INT;
  DECLARE m VARCHAR(512);
  GET DIAGNOSTICS n = NUMBER;
  WHILE i <= n DO
    GET DIAGNOSTICS CONDITION i c = MYSQL_ERRNO, m = MESSAGE_TEXT;
    IF c IN (1265, 1406) THEN
      SIGNAL SQLSTATE '22001' SET MYSQL_ERRNO = 1406, MESSAGE_TEXT = m;
    END IF;
    SET i = i + 1;
  END WHILE;
END$$

CREATE OR REPLACE PROCEDURE entrada_usuario(IN p_nome VARCHAR(200), IN p_senha VARCHAR(200))
  READS SQL DATA SQL SECURITY DEFINER
  COMMENT 'Confere login e senha; devolve o usuário ativo, sua igreja e a conta da igreja, ou nada'
SELECT n.codigo, n.igreja, n.nome, n.nivel, n.ativo,
       COALESCE(i.descricao, '') AS descricao, COALESCE(i.cidade, '') AS cidade,
       COALESCE(i.estado, '') AS estado, COALESCE(i.bairro, '') AS bairro,
       COALESCE(i.endereco, '') AS endereco, COALESCE(i.codigo_estudo, '') AS codigo_estudo,
       a.usuario AS conta_usuario, a.senha AS conta_senha, a.banco AS conta_banco,
       IF(a.banco IS NULL, 0, (SELECT COUNT(*) FROM information_schema.ROUTINES r
                                WHERE r.ROUTINE_SCHEMA = a.banco AND r.ROUTINE_NAME = 'guarda_texto')) AS guarda_texto
  FROM nupass n
  LEFT JOIN igreja i ON i.codigo = n.igreja
  LEFT JOIN acesso_igreja a ON a.igreja = n.igreja
 WHERE n.nome = p_nome
   AND BINARY TRIM(n.ativo) = 'S'
   AND BINARY TRIM(n.senha) = BINARY TRIM(p_senha)
 LIMIT 1$$

CREATE OR REPLACE PROCEDURE prepara_igreja(IN p_igreja INT, IN p_host VARCHAR(255))
  MODIFIES SQL DATA SQL SECURITY INVOKER
  COMMENT 'Cria ou refaz o banco de visões e a conta de uma igreja (administrador)'
BEGIN
  DECLARE v_base VARCHAR(64) DEFAULT DATABASE();
  DECLARE v_banco VARCHAR(64);
  DECLARE v_conta TEXT;
  DECLARE v_senha VARCHAR(64);
  DECLARE v_tabela VARCHAR(64);
  DECLARE v_tem_igreja INT;
  DECLARE v_filtro TEXT;
  DECLARE v_le_so INT;
  DECLARE v_guarda LONGTEXT;
  IF p_igreja IS NULL OR NOT EXISTS (SELECT 1 FROM igreja WHERE codigo = p_igreja) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Igreja não cadastrada';
  END IF;
  SET v_banco = CONCAT(v_base, '_igreja', p_igreja);
  IF CHAR_LENGTH(v_banco) > 64 OR v_base NOT REGEXP '^[A-Za-z0-9_]+$' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nome de banco longo demais para o banco da igreja';
  END IF;
  SET v_conta = CONCAT(QUOTE(v_banco), '@', QUOTE(COALESCE(NULLIF(p_host, ''), '%')));
  SET v_senha = (SELECT senha FROM acesso_igreja WHERE igreja = p_igreja);
  IF v_senha IS NULL THEN
    SET v_senha = LOWER(HEX(RANDOM_BYTES(16)));
  END IF;

  EXECUTE IMMEDIATE CONCAT('CREATE DATABASE IF NOT EXISTS `', v_banco,
    '` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci');
  EXECUTE IMMEDIATE CONCAT('CREATE USER IF NOT EXISTS ', v_conta, ' IDENTIFIED BY ', QUOTE(v_senha));
  EXECUTE IMMEDIATE CONCAT('ALTER USER ', v_conta, ' IDENTIFIED BY ', QUOTE(v_senha));

  -- One table at a time, by name: no cursor over the catalogue.
  SET v_tabela = '';
  tabelas: LOOP
    SET v_tabela = (SELECT MIN(TABLE_NAME) FROM information_schema.TABLES
                     WHERE TABLE_SCHEMA = v_base AND TABLE_TYPE = 'BASE TABLE' AND TABLE_NAME > v_tabela
                       AND TABLE_NAME NOT IN ('acesso_igreja', 'atualizacao_banco'));
    IF v_tabela IS NULL THEN
      LEAVE tabelas;
    END IF;
    SET v_tem_igreja = (SELECT COUNT(*) FROM information_schema.COLUMNS
                         WHERE TABLE_SCHEMA = v_base AND TABLE_NAME = v_tabela AND COLUMN_NAME = 'igreja');
    SET v_le_so = v_tabela IN ('configura', 'igreja', 'aponta_perguntas', 'sabado');
    SET v_filtro = CASE
      WHEN v_tabela = 'igreja' THEN CONCAT('codigo = ', p_igreja)
      WHEN v_tabela = 'nivel' THEN CONCAT('igreja = ', p_igreja, ' OR codigo = 1')
      WHEN v_tem_igreja > 0 THEN CONCAT('igreja = ', p_igreja)
      WHEN v_tabela IN ('configura', 'aponta_perguntas', 'sabado', 'marca_gravacao') THEN ''
      WHEN v_tabela = 'membro_funcao' THEN
        CONCAT('membro IN (SELECT codigo FROM `', v_base, '`.membro WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'fotos' THEN
        CONCAT('tipo = 1 AND cod_tipo IN (SELECT codigo FROM `', v_base, '`.membro WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'chamada' THEN
        CONCAT('aluno IN (SELECT codigo FROM `', v_base, '`.membro WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'apontamentos' THEN
        CONCAT('codclasse IN (SELECT codigo FROM `', v_base, '`.classe WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'participa_pg' THEN
        CONCAT('pequenogrupo IN (SELECT codigo FROM `', v_base, '`.pequenogrupo WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'participa_cb' THEN
        CONCAT('classebiblica IN (SELECT codigo FROM `', v_base, '`.classebiblica WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'material_entrada_item' THEN
        CONCAT('entrada IN (SELECT codigo FROM `', v_base, '`.material_entrada WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'material_saida_item' THEN
        CONCAT('saida IN (SELECT codigo FROM `', v_base, '`.material_saida WHERE igreja = ', p_igreja, ')')
      WHEN v_tabela = 'rel_solicitacoes' THEN
        CONCAT('id IN (SELECT codigo FROM `', v_base, '`.nupass WHERE igreja = ', p_igreja, ')')
      ELSE NULL
    END;
    IF v_filtro IS NULL THEN
      SET v_filtro = CONCAT('A tabela ', v_tabela, ' não diz a que igreja cada linha pertence');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_filtro;
    END IF;
    EXECUTE IMMEDIATE CONCAT('CREATE OR REPLACE ALGORITHM=MERGE SQL SECURITY DEFINER VIEW `', v_banco, '`.`',
      v_tabela, '` AS SELECT * FROM `', v_base, '`.`', v_tabela, '`',
      IF(v_filtro = '', '', CONCAT(' WHERE ', v_filtro, ' WITH CASCADED CHECK OPTION')));
    EXECUTE IMMEDIATE CONCAT('GRANT ', IF(v_le_so, 'SELECT', 'SELECT, INSERT, UPDATE, DELETE'), ' ON `', v_banco,
      '`.`', v_tabela, '` TO ', v_conta);
  END LOOP;

  -- The check every write is followed by, the same as this database's.
  SET v_guarda = (SELECT ROUTINE_DEFINITION FROM information_schema.ROUTINES
                   WHERE ROUTINE_SCHEMA = v_base AND ROUTINE_NAME = 'guarda_texto');
  EXECUTE IMMEDIATE CONCAT('CREATE OR REPLACE PROCEDURE `', v_banco,
    '`.guarda_texto() CONTAINS SQL SQL SECURITY INVOKER ', v_guarda);
  EXECUTE IMMEDIATE CONCAT('GRANT EXECUTE ON PROCEDURE `', v_banco, '`.`guarda_texto` TO ', v_conta);

  INSERT INTO acesso_igreja (igreja, usuario, senha, banco) VALUES (p_igreja, v_banco, v_senha, v_banco)
    ON DUPLICATE KEY UPDATE usuario = VALUES(usuario), senha = VALUES(senha), banco = VALUES(banco);
END$$

DELIMITER ;
