-- Cada igreja lê e grava só as suas linhas, e quem só tem a conta das
-- estações não lê nada.
--
-- A conta das estações (a da configuração do servidor) passa a só entrar:
-- chama entrada_versao (a versão que o banco pede) e entrada_usuario (confere
-- login e senha e devolve o usuário, a igreja e a conta da igreja, nunca a
-- senha do usuário). Cada igreja N tem um banco só de visões, <banco>_igrejaN,
-- com o nome de cada tabela e só as linhas da igreja, e uma conta de mesmo
-- nome, com senha aleatória guardada em acesso_igreja, que só entrada_usuario
-- lê. As visões recusam gravar uma linha de outra igreja (WITH CHECK OPTION);
-- configura, a própria igreja, as perguntas e os sábados só se leem; o nível
-- SUPERVISOR (código 1), que todas as igrejas usam, se lê e não se altera.
-- tools/nova-igreja.sh prepara uma igreja nova; depois dos passos,
-- tools/atualiza-banco.sh refaz as visões de cada igreja nos hosts da sua conta.

CREATE TABLE IF NOT EXISTS acesso_igreja (
  igreja   INT NOT NULL,
  usuario  VARCHAR(80) NOT NULL,
  senha    VARCHAR(64) NOT NULL,
  banco    VARCHAR(64) NOT NULL,
  PRIMARY KEY (igreja)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Conta e banco de visões de cada igreja; lida só por entrada_usuario';

DELIMITER $$

DROP PROCEDURE IF EXISTS entrada_versao$$
CREATE PROCEDURE entrada_versao()
  READS SQL DATA SQL SECURITY DEFINER
  COMMENT 'A versão do programa que o banco pede; chamada pela conta das estações'
SELECT versao, versaoescrita FROM configura WHERE codigo = 1 LIMIT 1$$

DROP PROCEDURE IF EXISTS entrada_usuario$$
CREATE PROCEDURE entrada_usuario(IN p_nome VARCHAR(200), IN p_senha VARCHAR(200))
  READS SQL DATA SQL SECURITY DEFINER
  COMMENT 'Confere login e senha; devolve o usuário ativo, sua igreja e a conta da igreja, ou nada'
SELECT n.codigo, n.igreja, n.nome, n.nivel, n.ativo,
       COALESCE(i.descricao, '') AS descricao, COALESCE(i.cidade, '') AS cidade,
       COALESCE(i.estado, '') AS estado, COALESCE(i.bairro, '') AS bairro,
       COALESCE(i.endereco, '') AS endereco, COALESCE(i.codigo_estudo, '') AS codigo_estudo,
       a.usuario AS conta_usuario, a.senha AS conta_senha, a.banco AS conta_banco
  FROM nupass n
  LEFT JOIN igreja i ON i.codigo = n.igreja
  LEFT JOIN acesso_igreja a ON a.igreja = n.igreja
 WHERE n.nome = p_nome
   AND BINARY TRIM(n.ativo) = 'S'
   AND BINARY TRIM(n.senha) = BINARY TRIM(p_senha)
 LIMIT 1$$

DROP PROCEDURE IF EXISTS prepara_igreja$$
CREATE PROCEDURE prepara_igreja(IN p_igreja INT, IN p_host VARCHAR(255))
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

  INSERT INTO acesso_igreja (igreja, usuario, senha, banco) VALUES (p_igreja, v_banco, v_senha, v_banco)
    ON DUPLICATE KEY UPDATE usuario = VALUES(usuario), senha = VALUES(senha), banco = VALUES(banco);
END$$

DROP PROCEDURE IF EXISTS prepara_igrejas$$
CREATE PROCEDURE prepara_igrejas(IN p_host VARCHAR(255))
  MODIFIES SQL DATA SQL SECURITY INVOKER
  COMMENT 'prepara_igreja para cada igreja cadastrada (administrador)'
BEGIN
  DECLARE v_igreja INT;
  DECLARE v_fim INT DEFAULT 0;
  DECLARE c_igrejas CURSOR FOR SELECT codigo FROM igreja ORDER BY codigo;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_fim = 1;
  OPEN c_igrejas;
  igrejas: LOOP
    FETCH c_igrejas INTO v_igreja;
    IF v_fim = 1 THEN
      LEAVE igrejas;
    END IF;
    CALL prepara_igreja(v_igreja, p_host);
    SET v_fim = 0;
  END LOOP;
  CLOSE c_igrejas;
END$$

DROP PROCEDURE IF EXISTS restringe_entrada$$
CREATE PROCEDURE restringe_entrada(IN p_conta VARCHAR(80), IN p_host VARCHAR(255))
  MODIFIES SQL DATA SQL SECURITY INVOKER
  COMMENT 'A conta das estações passa a só chamar os procedimentos de entrada (administrador)'
BEGIN
  DECLARE v_conta TEXT DEFAULT CONCAT(QUOTE(p_conta), '@', QUOTE(p_host));
  -- An account without rights on this database has nothing to take back.
  DECLARE CONTINUE HANDLER FOR 1141 BEGIN END;
  EXECUTE IMMEDIATE CONCAT('REVOKE ALL PRIVILEGES ON `', DATABASE(), '`.* FROM ', v_conta);
  EXECUTE IMMEDIATE CONCAT('GRANT EXECUTE ON PROCEDURE `', DATABASE(), '`.entrada_versao TO ', v_conta);
  EXECUTE IMMEDIATE CONCAT('GRANT EXECUTE ON PROCEDURE `', DATABASE(), '`.entrada_usuario TO ', v_conta);
END$$

-- Só o nível SUPERVISOR é lido por todas as igrejas; nenhuma o altera.
DROP TRIGGER IF EXISTS nivel_compartilhado_altera$$
CREATE TRIGGER nivel_compartilhado_altera BEFORE UPDATE ON nivel FOR EACH ROW
IF OLD.codigo = 1 AND EXISTS (SELECT 1 FROM acesso_igreja WHERE usuario = SUBSTRING_INDEX(USER(), '@', 1)) THEN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'O nível SUPERVISOR é de todas as igrejas e não se altera';
END IF$$

DROP TRIGGER IF EXISTS nivel_compartilhado_apaga$$
CREATE TRIGGER nivel_compartilhado_apaga BEFORE DELETE ON nivel FOR EACH ROW
IF OLD.codigo = 1 AND EXISTS (SELECT 1 FROM acesso_igreja WHERE usuario = SUBSTRING_INDEX(USER(), '@', 1)) THEN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'O nível SUPERVISOR é de todas as igrejas e não se altera';
END IF$$

DELIMITER ;

-- As igrejas já cadastradas ganham o seu banco e a sua conta; a conta das
-- estações passa a só entrar.
CALL prepara_igrejas('%');

DELIMITER $$
BEGIN NOT ATOMIC
  DECLARE v_host VARCHAR(255) DEFAULT '';
  contas: LOOP
    SET v_host = (SELECT MIN(Host) FROM mysql.user WHERE User = 'pradoweb_igreja' AND Host > v_host);
    IF v_host IS NULL THEN
      LEAVE contas;
    END IF;
    CALL restringe_entrada('pradoweb_igreja', v_host);
  END LOOP;
END$$
DELIMITER ;
