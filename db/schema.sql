-- Redilon Administração - estrutura do banco de dados
--
-- Carregar num banco vazio (ou já existente: cada tabela é apagada e criada
-- de novo). O banco é escolhido por quem carrega o arquivo; aqui não há
-- CREATE DATABASE nem USE.
--
-- Convenções dos registros:
--   codigo   chave numérica auto-incremento (todo INSERT manda NULL)
--   ativo    'S' ou 'N'
--   igreja   código da igreja dona do registro
--   dataid   data da inclusão, horaid hora da inclusão (texto hh:mm:ss),
--   id       código do usuário que incluiu
-- O programa manda todos os valores entre aspas, inclusive códigos, e ''
-- para um código vazio; por isso o modo SQL da sessão não é estrito
-- ('' vira 0 numa coluna inteira) e as datas aceitam '0000-00-00'.

SET SESSION sql_mode = 'NO_ENGINE_SUBSTITUTION';
SET NAMES utf8mb4 COLLATE utf8mb4_general_ci;
SET FOREIGN_KEY_CHECKS = 0;

-- ---------------------------------------------------------------------------
-- Sistema: versão, igrejas, usuários e níveis de acesso
-- ---------------------------------------------------------------------------

-- Mantida fora do programa; lida na abertura (conferência de versão).
DROP TABLE IF EXISTS configura;
CREATE TABLE configura (
  codigo         INT NOT NULL,
  versao         VARCHAR(20)  NOT NULL DEFAULT '',
  versaoescrita  VARCHAR(50)  NOT NULL DEFAULT '',
  PRIMARY KEY (codigo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Versão do cliente esperada pelo banco; mantida fora do sistema';

-- Mantida fora do programa; lida no login, na abertura de trimestre e na conservação.
DROP TABLE IF EXISTS igreja;
CREATE TABLE igreja (
  codigo            INT NOT NULL AUTO_INCREMENT,
  descricao         VARCHAR(150) NOT NULL DEFAULT '',
  cidade            VARCHAR(100) NOT NULL DEFAULT '',
  estado            VARCHAR(50)  NOT NULL DEFAULT '',
  bairro            VARCHAR(100) NOT NULL DEFAULT '',
  endereco          VARCHAR(200) NOT NULL DEFAULT '',
  codigo_estudo     INT NOT NULL DEFAULT 0,
  esp01             VARCHAR(200) NOT NULL DEFAULT '',
  esp02             VARCHAR(200) NOT NULL DEFAULT '',
  esp03             VARCHAR(200) NOT NULL DEFAULT '',
  esp04             VARCHAR(200) NOT NULL DEFAULT '',
  esp05             VARCHAR(200) NOT NULL DEFAULT '',
  esp06             VARCHAR(200) NOT NULL DEFAULT '',
  esp07             VARCHAR(200) NOT NULL DEFAULT '',
  foco01            VARCHAR(200) NOT NULL DEFAULT '',
  foco02            VARCHAR(200) NOT NULL DEFAULT '',
  foco03            VARCHAR(200) NOT NULL DEFAULT '',
  foco04            VARCHAR(200) NOT NULL DEFAULT '',
  foco05            VARCHAR(200) NOT NULL DEFAULT '',
  foco06            VARCHAR(200) NOT NULL DEFAULT '',
  dias_conservacao  INT NOT NULL DEFAULT 180,
  PRIMARY KEY (codigo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Igrejas atendidas pelo banco; mantida fora do sistema';

-- Escrita pelo cadastro de usuários (supervisor) e pela troca de senha.
DROP TABLE IF EXISTS nupass;
CREATE TABLE nupass (
  codigo  INT NOT NULL AUTO_INCREMENT,
  igreja  INT NOT NULL DEFAULT 0,
  ativo   CHAR(1)     NOT NULL DEFAULT 'S',
  nome    VARCHAR(60) NOT NULL DEFAULT '',
  senha   VARCHAR(20) NOT NULL DEFAULT '',
  nivel   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  UNIQUE KEY ux_nupass_nome (nome),
  KEY ix_nupass_igreja (igreja),
  KEY ix_nupass_nivel (nivel)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Usuários; escrita pelo cadastro de usuários (supervisor)';

-- Escrita pelo cadastro de níveis de acesso (supervisor).
DROP TABLE IF EXISTS nivel;
CREATE TABLE nivel (
  codigo     INT NOT NULL AUTO_INCREMENT,
  igreja     INT NOT NULL DEFAULT 0,
  descricao  VARCHAR(100) NOT NULL DEFAULT '',
  nivel      TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (codigo),
  KEY ix_nivel_igreja (igreja)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Níveis de acesso: caminhos de menu liberados, cada um seguido de *';

-- Marcas das gravações: cada transação que escreve grava aqui uma marca
-- aleatória própria. Quando a resposta de uma gravação se perde, o programa
-- reconecta e procura a sua marca para saber se a gravação chegou ao fim
-- antes de mandá-la de novo. O programa apaga as marcas com mais de um dia.
DROP TABLE IF EXISTS marca_gravacao;
CREATE TABLE marca_gravacao (
  marca    CHAR(32) NOT NULL,
  momento  DATETIME NOT NULL,
  PRIMARY KEY (marca),
  KEY ix_marca_gravacao_momento (momento)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Marcas das gravações, para saber depois de uma reconexão se uma gravação chegou ao fim';

-- ---------------------------------------------------------------------------
-- Secretaria: membros, famílias, profissões, cargos, fotos
-- ---------------------------------------------------------------------------

-- Escrita pelo cadastro de profissões (secretaria).
DROP TABLE IF EXISTS profissao;
CREATE TABLE profissao (
  codigo     INT NOT NULL AUTO_INCREMENT,
  ativo      CHAR(1)      NOT NULL DEFAULT 'S',
  igreja     INT NOT NULL DEFAULT 0,
  descricao  VARCHAR(100) NOT NULL DEFAULT '',
  dataid     DATE         NOT NULL DEFAULT '0000-00-00',
  horaid     VARCHAR(12)  NOT NULL DEFAULT '',
  id         INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_profissao_igreja (igreja, ativo),
  KEY ix_profissao_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Profissões; escrita pelo cadastro de profissões (secretaria)';

-- Escrita pelo cadastro de membros (secretaria) e pelo cadastro de alunos
-- (escola sabatina); classe, instrutor e pg também por suas janelas.
DROP TABLE IF EXISTS membro;
CREATE TABLE membro (
  codigo           INT NOT NULL AUTO_INCREMENT,
  ativo            CHAR(1)      NOT NULL DEFAULT 'S',
  instrutor        VARCHAR(3)   NOT NULL DEFAULT 'NÃO',
  igreja           INT NOT NULL DEFAULT 0,
  nome             VARCHAR(150) NOT NULL DEFAULT '',
  nascimento       DATE         NOT NULL DEFAULT '0000-00-00',
  familia          INT NOT NULL DEFAULT 0,
  estadocivil      VARCHAR(20)  NOT NULL DEFAULT '',
  celular          VARCHAR(20)  NOT NULL DEFAULT '',
  comercial        VARCHAR(20)  NOT NULL DEFAULT '',
  email            VARCHAR(150) NOT NULL DEFAULT '',
  profissao        INT NOT NULL DEFAULT 0,
  batizado         VARCHAR(3)   NOT NULL DEFAULT '',
  databatismo      DATE         NOT NULL DEFAULT '0000-00-00',
  carta            VARCHAR(100) NOT NULL DEFAULT '',
  observacoes      TEXT NOT NULL DEFAULT '',
  sexo             VARCHAR(15)  NOT NULL DEFAULT '',
  genitor          VARCHAR(3)   NOT NULL DEFAULT '',
  anp              VARCHAR(30)  NOT NULL DEFAULT '',
  classe           INT NOT NULL DEFAULT 1,
  dataid           DATE         NOT NULL DEFAULT '0000-00-00',
  horaid           VARCHAR(12)  NOT NULL DEFAULT '',
  id               INT NOT NULL DEFAULT 0,
  gostaria01       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria02       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria03       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria04       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria05       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria06       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria07       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria08       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria09       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria10       CHAR(1)      NOT NULL DEFAULT 'N',
  gostaria11       CHAR(1)      NOT NULL DEFAULT 'N',
  gostariaoutros   VARCHAR(200) NOT NULL DEFAULT '',
  dataatualizacao  DATE         NOT NULL DEFAULT '0000-00-00',
  pg               VARCHAR(3)   NOT NULL DEFAULT 'NÃO',
  PRIMARY KEY (codigo),
  KEY ix_membro_igreja (igreja, ativo),
  KEY ix_membro_nome (nome),
  KEY ix_membro_familia (familia),
  KEY ix_membro_classe (classe, ativo),
  KEY ix_membro_profissao (profissao),
  KEY ix_membro_instrutor (igreja, instrutor),
  KEY ix_membro_batismo (igreja, batizado, databatismo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Membros e alunos; escrita pela secretaria e pela escola sabatina';

-- Escrita pelo cadastro de famílias (secretaria).
DROP TABLE IF EXISTS familia;
CREATE TABLE familia (
  codigo     INT NOT NULL AUTO_INCREMENT,
  ativo      CHAR(1)      NOT NULL DEFAULT 'S',
  igreja     INT NOT NULL DEFAULT 0,
  descricao  VARCHAR(150) NOT NULL DEFAULT '',
  endereco   VARCHAR(200) NOT NULL DEFAULT '',
  bairro     VARCHAR(100) NOT NULL DEFAULT '',
  cep        VARCHAR(10)  NOT NULL DEFAULT '',
  cidade     VARCHAR(100) NOT NULL DEFAULT '',
  estado     VARCHAR(50)  NOT NULL DEFAULT '',
  telefone   VARCHAR(20)  NOT NULL DEFAULT '',
  dataid     DATE         NOT NULL DEFAULT '0000-00-00',
  horaid     VARCHAR(12)  NOT NULL DEFAULT '',
  id         INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_familia_igreja (igreja, ativo),
  KEY ix_familia_descricao (descricao),
  KEY ix_familia_telefone (telefone)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Famílias; escrita pelo cadastro de famílias (secretaria)';

-- Escrita pelo cadastro de cargos e funções (secretaria).
DROP TABLE IF EXISTS cargo;
CREATE TABLE cargo (
  codigo     INT NOT NULL AUTO_INCREMENT,
  ativo      CHAR(1)      NOT NULL DEFAULT 'S',
  igreja     INT NOT NULL DEFAULT 0,
  descricao  VARCHAR(100) NOT NULL DEFAULT '',
  dataid     DATE         NOT NULL DEFAULT '0000-00-00',
  horaid     VARCHAR(12)  NOT NULL DEFAULT '',
  id         INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_cargo_igreja (igreja, ativo),
  KEY ix_cargo_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Cargos e funções; escrita pelo cadastro de cargos (secretaria)';

-- Escrita pela janela que associa cargo a membro; apagada pelas janelas de
-- membro e de aluno.
DROP TABLE IF EXISTS membro_funcao;
CREATE TABLE membro_funcao (
  codigo  INT NOT NULL AUTO_INCREMENT,
  membro  INT NOT NULL DEFAULT 0,
  cargo   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_membro_funcao_membro (membro),
  KEY ix_membro_funcao_cargo (cargo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Cargos exercidos por membro; escrita pela secretaria';

-- Escrita pela gravação do membro (foto capturada ou retrato em branco).
DROP TABLE IF EXISTS fotos;
CREATE TABLE fotos (
  codigo    INT NOT NULL AUTO_INCREMENT,
  cod_tipo  INT NOT NULL DEFAULT 0,
  tipo      INT NOT NULL DEFAULT 0,
  imagem    LONGBLOB NULL,
  PRIMARY KEY (codigo),
  KEY ix_fotos_dono (cod_tipo, tipo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Fotos JPEG por dono e tipo (1 = pessoa de membro); escrita pela secretaria';

-- ---------------------------------------------------------------------------
-- Escola Sabatina
-- ---------------------------------------------------------------------------

-- Escrita pelo cadastro de classes; o código 1 significa "sem classe".
-- departamento e celular são mantidos fora do sistema.
DROP TABLE IF EXISTS classe;
CREATE TABLE classe (
  codigo        INT NOT NULL AUTO_INCREMENT,
  ativo         CHAR(1)      NOT NULL DEFAULT 'S',
  igreja        INT NOT NULL DEFAULT 0,
  datacad       DATE         NOT NULL DEFAULT '0000-00-00',
  numero        INT NOT NULL DEFAULT 0,
  descricao     VARCHAR(150) NOT NULL DEFAULT '',
  senhaacesso   VARCHAR(30)  NOT NULL DEFAULT '',
  dataid        DATE         NOT NULL DEFAULT '0000-00-00',
  horaid        VARCHAR(12)  NOT NULL DEFAULT '',
  id            INT NOT NULL DEFAULT 0,
  departamento  VARCHAR(30)  NOT NULL DEFAULT '',
  celular       VARCHAR(20)  NOT NULL DEFAULT '',
  PRIMARY KEY (codigo),
  KEY ix_classe_igreja (igreja, ativo, numero),
  KEY ix_classe_departamento (departamento, ativo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Classes da escola sabatina; escrita pelo cadastro de classes';

-- Escrita pela abertura de trimestre (escola sabatina).
DROP TABLE IF EXISTS trimestre;
CREATE TABLE trimestre (
  codigo      INT NOT NULL AUTO_INCREMENT,
  ativo       CHAR(1)      NOT NULL DEFAULT 'S',
  datai       DATE         NOT NULL DEFAULT '0000-00-00',
  dataf       DATE         NOT NULL DEFAULT '0000-00-00',
  descricao   VARCHAR(100) NOT NULL DEFAULT '',
  pergunta01  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta02  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta03  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta04  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta05  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta06  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta07  VARCHAR(200) NOT NULL DEFAULT '',
  foco01      VARCHAR(200) NOT NULL DEFAULT '',
  foco02      VARCHAR(200) NOT NULL DEFAULT '',
  foco03      VARCHAR(200) NOT NULL DEFAULT '',
  foco04      VARCHAR(200) NOT NULL DEFAULT '',
  foco05      VARCHAR(200) NOT NULL DEFAULT '',
  foco06      VARCHAR(200) NOT NULL DEFAULT '',
  igreja      INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_trimestre_igreja (igreja, ativo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Trimestres da escola sabatina; escrita pela abertura de trimestre';

-- Escrita pela abertura de trimestre (só as chaves); objetivos mantidos fora.
DROP TABLE IF EXISTS trimestre_objetivo;
CREATE TABLE trimestre_objetivo (
  codigo     INT NOT NULL AUTO_INCREMENT,
  classe     INT NOT NULL DEFAULT 0,
  trimestre  INT NOT NULL DEFAULT 0,
  igreja     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_trimestre_objetivo_trimestre (trimestre, classe),
  KEY ix_trimestre_objetivo_igreja (igreja)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Objetivos das classes adultas por trimestre; escrita pela abertura de trimestre';

-- Escrita pela abertura e pelo estorno do sábado (escola sabatina).
DROP TABLE IF EXISTS chamada_es;
CREATE TABLE chamada_es (
  codigo     INT NOT NULL AUTO_INCREMENT,
  datamov    DATE        NOT NULL DEFAULT '0000-00-00',
  sabado     VARCHAR(3)  NOT NULL DEFAULT '',
  classe     INT NOT NULL DEFAULT 0,
  recados    TEXT NOT NULL DEFAULT '',
  trimestre  INT NOT NULL DEFAULT 0,
  igreja     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  UNIQUE KEY ux_chamada_es_sabado (igreja, classe, datamov),
  KEY ix_chamada_es_data (igreja, datamov),
  KEY ix_chamada_es_trimestre (trimestre, igreja, classe, datamov),
  KEY ix_chamada_es_classe (classe, datamov)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Cabeçalho da chamada por classe e sábado aberto; escrita pela abertura do sábado';

-- Escrita pela abertura do sábado, pela classe 10 e pelas rotinas de correção.
DROP TABLE IF EXISTS chamada_aponta;
CREATE TABLE chamada_aponta (
  codigo     INT NOT NULL AUTO_INCREMENT,
  chamada    INT NOT NULL DEFAULT 0,
  datamov    DATE        NOT NULL DEFAULT '0000-00-00',
  sabado     VARCHAR(3)  NOT NULL DEFAULT '',
  classe     INT NOT NULL DEFAULT 0,
  trimestre  INT NOT NULL DEFAULT 0,
  igreja     INT NOT NULL DEFAULT 0,
  p01        INT NULL DEFAULT NULL,
  p02        INT NULL DEFAULT NULL,
  p03        INT NULL DEFAULT NULL,
  p04        INT NULL DEFAULT NULL,
  p05        INT NULL DEFAULT NULL,
  p06        INT NULL DEFAULT NULL,
  numalunos  INT NULL DEFAULT NULL,
  codsabado  INT NULL DEFAULT NULL,
  PRIMARY KEY (codigo),
  KEY ix_chamada_aponta_chamada (chamada),
  KEY ix_chamada_aponta_classe (classe, datamov),
  KEY ix_chamada_aponta_igreja (igreja, trimestre)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Contagens de atividades por classe e sábado aberto; escrita pela escola sabatina';

-- Escrita pela abertura do sábado (inclui) e pelo estorno (apaga).
DROP TABLE IF EXISTS lista_es;
CREATE TABLE lista_es (
  codigo     INT NOT NULL AUTO_INCREMENT,
  dtchama    DATE        NOT NULL DEFAULT '0000-00-00',
  sabado     VARCHAR(3)  NOT NULL DEFAULT '',
  aluno      INT NOT NULL DEFAULT 0,
  presenca   CHAR(1)     NOT NULL DEFAULT 'F',
  contato    CHAR(1)     NOT NULL DEFAULT 'N',
  chamada    INT NOT NULL DEFAULT 0,
  classe     INT NOT NULL DEFAULT 0,
  trimestre  INT NOT NULL DEFAULT 0,
  igreja     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_lista_es_aluno (aluno, dtchama),
  KEY ix_lista_es_chamada (chamada, presenca),
  KEY ix_lista_es_classe (dtchama, classe, presenca),
  KEY ix_lista_es_igreja_data (igreja, dtchama)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Presença por aluno em sábado aberto; escrita pela abertura do sábado';

-- Escrita pela janela de chamada e apontamentos (uma linha por aluno e data).
DROP TABLE IF EXISTS chamada;
CREATE TABLE chamada (
  codigo     INT NOT NULL AUTO_INCREMENT,
  aluno      INT NOT NULL DEFAULT 0,
  dtchamada  DATE     NOT NULL DEFAULT '0000-00-00',
  presenca   CHAR(1)  NOT NULL DEFAULT 'F',
  sincro     CHAR(1)  NOT NULL DEFAULT 'N',
  PRIMARY KEY (codigo),
  UNIQUE KEY ux_chamada_aluno (aluno, dtchamada),
  KEY ix_chamada_data (dtchamada, presenca)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Presença por aluno e sábado; escrita pela janela de chamada';

-- Escrita pela janela de chamada e apontamentos (uma linha por classe e data).
DROP TABLE IF EXISTS apontamentos;
CREATE TABLE apontamentos (
  codigo     INT NOT NULL AUTO_INCREMENT,
  codclasse  INT NOT NULL DEFAULT 0,
  dtchamada  DATE         NOT NULL DEFAULT '0000-00-00',
  p01        VARCHAR(20)  NOT NULL DEFAULT '',
  p02        VARCHAR(20)  NOT NULL DEFAULT '',
  p03        VARCHAR(20)  NOT NULL DEFAULT '',
  p04        VARCHAR(20)  NOT NULL DEFAULT '',
  p05        VARCHAR(20)  NOT NULL DEFAULT '',
  p06        VARCHAR(20)  NOT NULL DEFAULT '',
  p07        VARCHAR(20)  NOT NULL DEFAULT '',
  p08        VARCHAR(20)  NOT NULL DEFAULT '',
  p09        VARCHAR(20)  NOT NULL DEFAULT '',
  p10        VARCHAR(20)  NOT NULL DEFAULT '',
  sincro     CHAR(1)      NOT NULL DEFAULT 'N',
  PRIMARY KEY (codigo),
  UNIQUE KEY ux_apontamentos_classe (codclasse, dtchamada),
  KEY ix_apontamentos_data (dtchamada)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Respostas das atividades por classe e sábado; escrita pela janela de chamada';

-- Escrita pela janela de chamada, na mesma transação das marcas: cada sábado
-- que a gravação da chamada de uma classe cobriu, com quem gravou e quando.
-- Uma classe sem linha num sábado tem a chamada pendente.
DROP TABLE IF EXISTS chamada_gravada;
CREATE TABLE chamada_gravada (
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

-- Mantida fora do sistema; a primeira linha ativa dá as dez perguntas.
DROP TABLE IF EXISTS aponta_perguntas;
CREATE TABLE aponta_perguntas (
  codigo      INT NOT NULL AUTO_INCREMENT,
  ativo       CHAR(1)      NOT NULL DEFAULT 'S',
  pergunta01  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta02  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta03  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta04  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta05  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta06  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta07  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta08  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta09  VARCHAR(200) NOT NULL DEFAULT '',
  pergunta10  VARCHAR(200) NOT NULL DEFAULT '',
  cp01        VARCHAR(20)  NOT NULL DEFAULT '',
  cp02        VARCHAR(20)  NOT NULL DEFAULT '',
  cp03        VARCHAR(20)  NOT NULL DEFAULT '',
  cp04        VARCHAR(20)  NOT NULL DEFAULT '',
  cp05        VARCHAR(20)  NOT NULL DEFAULT '',
  cp06        VARCHAR(20)  NOT NULL DEFAULT '',
  cp07        VARCHAR(20)  NOT NULL DEFAULT '',
  cp08        VARCHAR(20)  NOT NULL DEFAULT '',
  cp09        VARCHAR(20)  NOT NULL DEFAULT '',
  cp10        VARCHAR(20)  NOT NULL DEFAULT '',
  PRIMARY KEY (codigo),
  KEY ix_aponta_perguntas_ativo (ativo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Perguntas de atividades da chamada por data; mantida fora do sistema';

-- Mantida fora do sistema; lida pela rotina de correção corrige02.
DROP TABLE IF EXISTS sabado;
CREATE TABLE sabado (
  codigo   INT NOT NULL AUTO_INCREMENT,
  datamov  DATE NOT NULL DEFAULT '0000-00-00',
  PRIMARY KEY (codigo),
  KEY ix_sabado_data (datamov)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Calendário de sábados; mantida fora do sistema';

-- Escrita pelo relatório de chamada (linhas de trabalho por usuário).
DROP TABLE IF EXISTS relatorio_chamada;
CREATE TABLE relatorio_chamada (
  codigo   INT NOT NULL AUTO_INCREMENT,
  nome     VARCHAR(200) NOT NULL DEFAULT '',
  igreja   INT NOT NULL DEFAULT 0,
  classe   INT NOT NULL DEFAULT 0,
  dclasse  VARCHAR(200) NOT NULL DEFAULT '',
  usuario  INT NOT NULL DEFAULT 0,
  s01      VARCHAR(3)   NOT NULL DEFAULT '',
  s02      VARCHAR(3)   NOT NULL DEFAULT '',
  s03      VARCHAR(3)   NOT NULL DEFAULT '',
  s04      VARCHAR(3)   NOT NULL DEFAULT '',
  s05      VARCHAR(3)   NOT NULL DEFAULT '',
  s06      VARCHAR(3)   NOT NULL DEFAULT '',
  s07      VARCHAR(3)   NOT NULL DEFAULT '',
  s08      VARCHAR(3)   NOT NULL DEFAULT '',
  s09      VARCHAR(3)   NOT NULL DEFAULT '',
  s10      VARCHAR(3)   NOT NULL DEFAULT '',
  s11      VARCHAR(3)   NOT NULL DEFAULT '',
  s12      VARCHAR(3)   NOT NULL DEFAULT '',
  s13      VARCHAR(3)   NOT NULL DEFAULT '',
  s14      VARCHAR(3)   NOT NULL DEFAULT '',
  s15      VARCHAR(3)   NOT NULL DEFAULT '',
  PRIMARY KEY (codigo),
  KEY ix_relatorio_chamada_usuario (usuario, classe, nome)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Linhas de trabalho da folha de chamada; escrita pelo relatório de chamada';

-- ---------------------------------------------------------------------------
-- Recepção: amigos, visitas, solicitações
-- ---------------------------------------------------------------------------

-- Escrita pelo cadastro de amigos; visitante/interessado pelas visitas,
-- pg pelos pequenos grupos e classe pelas classes bíblicas.
DROP TABLE IF EXISTS amigo;
CREATE TABLE amigo (
  codigo       INT NOT NULL AUTO_INCREMENT,
  igreja       INT NOT NULL DEFAULT 0,
  ativo        CHAR(1)      NOT NULL DEFAULT 'S',
  datacad      DATE         NOT NULL DEFAULT '0000-00-00',
  nascimento   DATE         NOT NULL DEFAULT '0000-00-00',
  faixa        VARCHAR(15)  NOT NULL DEFAULT 'ADULTO',
  nome         VARCHAR(150) NOT NULL DEFAULT '',
  endereco     VARCHAR(200) NOT NULL DEFAULT '',
  bairro       VARCHAR(100) NOT NULL DEFAULT '',
  cep          VARCHAR(10)  NOT NULL DEFAULT '',
  cidade       VARCHAR(100) NOT NULL DEFAULT '',
  estado       VARCHAR(50)  NOT NULL DEFAULT '',
  estadocivil  VARCHAR(20)  NOT NULL DEFAULT '***',
  telefone     VARCHAR(20)  NOT NULL DEFAULT '',
  celular      VARCHAR(20)  NOT NULL DEFAULT '',
  email        VARCHAR(150) NOT NULL DEFAULT '',
  observacoes  TEXT NOT NULL DEFAULT '',
  sexo         VARCHAR(15)  NOT NULL DEFAULT '',
  genitor      VARCHAR(3)   NOT NULL DEFAULT '***',
  visitante    CHAR(1)      NOT NULL DEFAULT 'N',
  interessado  CHAR(1)      NOT NULL DEFAULT 'N',
  estudante    CHAR(1)      NOT NULL DEFAULT 'N',
  classe       CHAR(1)      NOT NULL DEFAULT 'N',
  pg           CHAR(1)      NOT NULL DEFAULT 'N',
  dataid       DATE         NOT NULL DEFAULT '0000-00-00',
  horaid       VARCHAR(12)  NOT NULL DEFAULT '',
  id           INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_amigo_igreja (igreja, ativo),
  KEY ix_amigo_nome (nome),
  KEY ix_amigo_telefone (telefone)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Amigos da igreja (não membros); escrita pela recepção';

-- Escrita pelo cadastro de visitas (recepção).
DROP TABLE IF EXISTS visita;
CREATE TABLE visita (
  codigo       INT NOT NULL AUTO_INCREMENT,
  igreja       INT NOT NULL DEFAULT 0,
  datamov      DATE         NOT NULL DEFAULT '0000-00-00',
  amigo        INT NOT NULL DEFAULT 0,
  pvez         CHAR(1)      NOT NULL DEFAULT 'N',
  adventista   CHAR(1)      NOT NULL DEFAULT 'N',
  solicitacao  CHAR(1)      NOT NULL DEFAULT 'N',
  observacoes  TEXT NOT NULL DEFAULT '',
  membro       INT NOT NULL DEFAULT 0,
  dataid       DATE         NOT NULL DEFAULT '0000-00-00',
  horaid       VARCHAR(12)  NOT NULL DEFAULT '',
  id           INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_visita_igreja (igreja, datamov),
  KEY ix_visita_amigo (amigo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Visitas de amigos à igreja; escrita pela recepção';

-- Escrita pelo cadastro de tipos de solicitação; os códigos 1 a 5 têm
-- significado fixo (oração, visita, estudo, estudo online, ASA). prazo: os
-- dias para atender uma solicitação do tipo (7 para oração e ASA).
DROP TABLE IF EXISTS solicitacao;
CREATE TABLE solicitacao (
  codigo     INT NOT NULL AUTO_INCREMENT,
  ativo      CHAR(1)      NOT NULL DEFAULT 'S',
  igreja     INT NOT NULL DEFAULT 0,
  descricao  VARCHAR(100) NOT NULL DEFAULT '',
  dataid     DATE         NOT NULL DEFAULT '0000-00-00',
  horaid     VARCHAR(12)  NOT NULL DEFAULT '',
  id         INT NOT NULL DEFAULT 0,
  prazo      INT NOT NULL DEFAULT 14,
  PRIMARY KEY (codigo),
  KEY ix_solicitacao_igreja (igreja, ativo),
  KEY ix_solicitacao_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Tipos de solicitação; escrita pelo cadastro de solicitações (recepção)';

-- Escrita pelas visitas e pela solicitação direta (inclusão) e pelo
-- acompanhamento (resposta).
DROP TABLE IF EXISTS visita_solicita;
CREATE TABLE visita_solicita (
  codigo        INT NOT NULL AUTO_INCREMENT,
  igreja        INT NOT NULL DEFAULT 0,
  datamov       DATE     NOT NULL DEFAULT '0000-00-00',
  tipo          CHAR(1)  NOT NULL DEFAULT 'V',
  visita        INT NULL DEFAULT NULL,
  amigo         INT NOT NULL DEFAULT 0,
  solicitacao   INT NOT NULL DEFAULT 0,
  observacao    TEXT NOT NULL DEFAULT '',
  resposta      CHAR(1)  NOT NULL DEFAULT 'N',
  dataresposta  DATE     NOT NULL DEFAULT '0000-00-00',
  vencimento    DATE     NOT NULL DEFAULT '0000-00-00',
  responsavel   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_visita_solicita_igreja (igreja, solicitacao, resposta, datamov),
  KEY ix_visita_solicita_visita (visita, solicitacao),
  KEY ix_visita_solicita_pessoa (tipo, amigo),
  KEY ix_visita_solicita_vencimento (igreja, resposta, vencimento)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Solicitações de membros e amigos e seu acompanhamento; escrita pela recepção';

-- Cada mudança de situação de uma solicitação (ABERTA, ATRIBUÍDA, RESPONDIDA,
-- REABERTA, OBSERVAÇÃO) com a situação logo depois dela, o usuário, a data e
-- a hora; escrita na mesma transação que a mudança.
DROP TABLE IF EXISTS solicita_historico;
CREATE TABLE solicita_historico (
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

-- Escrita pelo registro de visitas (pastoral e ministério pessoal).
DROP TABLE IF EXISTS visitacaomp;
CREATE TABLE visitacaomp (
  codigo      INT NOT NULL AUTO_INCREMENT,
  igreja      INT NOT NULL DEFAULT 0,
  datamov     DATE     NOT NULL DEFAULT '0000-00-00',
  tipo        CHAR(1)  NOT NULL DEFAULT 'V',
  codtipo     INT NOT NULL DEFAULT 0,
  tipoquem    CHAR(1)  NOT NULL DEFAULT 'P',
  codquem     INT NOT NULL DEFAULT 0,
  observacao  TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (codigo),
  KEY ix_visitacaomp_igreja (igreja, datamov),
  KEY ix_visitacaomp_pessoa (tipo, codtipo),
  KEY ix_visitacaomp_quem (codquem)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Visitas feitas pelo pastor ou pelo ministério pessoal; escrita pelo registro de visitas';

-- Escrita pela impressão do acompanhamento (linhas de trabalho por usuário).
DROP TABLE IF EXISTS rel_solicitacoes;
CREATE TABLE rel_solicitacoes (
  codigo       INT NOT NULL AUTO_INCREMENT,
  movimento    VARCHAR(20)  NOT NULL DEFAULT '',
  solicitacao  VARCHAR(30)  NOT NULL DEFAULT '',
  tipo         VARCHAR(10)  NOT NULL DEFAULT '',
  data         DATE         NOT NULL DEFAULT '0000-00-00',
  nome         TEXT NOT NULL DEFAULT '',
  observacoes  TEXT NOT NULL DEFAULT '',
  id           INT NOT NULL DEFAULT 0,
  vencimento   DATE         NOT NULL DEFAULT '0000-00-00',
  responsavel  VARCHAR(150) NOT NULL DEFAULT '',
  PRIMARY KEY (codigo),
  KEY ix_rel_solicitacoes_id (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Linhas de trabalho do relatório de solicitações; escrita pelo acompanhamento';

-- ---------------------------------------------------------------------------
-- Pequenos grupos e classes bíblicas
-- ---------------------------------------------------------------------------

-- Escrita pelo cadastro de pequenos grupos (ministério pessoal).
DROP TABLE IF EXISTS pequenogrupo;
CREATE TABLE pequenogrupo (
  codigo        INT NOT NULL AUTO_INCREMENT,
  ativo         CHAR(1)      NOT NULL DEFAULT 'S',
  datainicio    DATE         NOT NULL DEFAULT '0000-00-00',
  igreja        INT NOT NULL DEFAULT 0,
  membro        INT NOT NULL DEFAULT 0,
  descricao     VARCHAR(150) NOT NULL DEFAULT '',
  endereco      VARCHAR(200) NOT NULL DEFAULT '',
  descricaodia  VARCHAR(100) NOT NULL DEFAULT '',
  dom           CHAR(1)      NOT NULL DEFAULT '0',
  seg           CHAR(1)      NOT NULL DEFAULT '0',
  ter           CHAR(1)      NOT NULL DEFAULT '0',
  qua           CHAR(1)      NOT NULL DEFAULT '0',
  qui           CHAR(1)      NOT NULL DEFAULT '0',
  sex           CHAR(1)      NOT NULL DEFAULT '0',
  sab           CHAR(1)      NOT NULL DEFAULT '0',
  horario       VARCHAR(60)  NOT NULL DEFAULT '',
  observacoes   TEXT NOT NULL DEFAULT '',
  numpessoas    INT NOT NULL DEFAULT 0,
  dataid        DATE         NOT NULL DEFAULT '0000-00-00',
  horaid        VARCHAR(12)  NOT NULL DEFAULT '',
  id            INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_pequenogrupo_igreja (igreja, ativo),
  KEY ix_pequenogrupo_membro (membro),
  KEY ix_pequenogrupo_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Pequenos grupos; escrita pelo cadastro de pequenos grupos';

-- Escrita pela janela de participantes do pequeno grupo.
DROP TABLE IF EXISTS participa_pg;
CREATE TABLE participa_pg (
  codigo        INT NOT NULL AUTO_INCREMENT,
  pequenogrupo  INT NOT NULL DEFAULT 0,
  tipo          CHAR(1) NOT NULL DEFAULT 'M',
  codtipo       INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_participa_pg_grupo (pequenogrupo),
  KEY ix_participa_pg_pessoa (tipo, codtipo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Participantes (membros M ou amigos A) dos pequenos grupos';

-- Escrita pelo cadastro de classes bíblicas (ministério pessoal).
DROP TABLE IF EXISTS classebiblica;
CREATE TABLE classebiblica (
  codigo        INT NOT NULL AUTO_INCREMENT,
  ativo         CHAR(1)      NOT NULL DEFAULT 'S',
  datainicio    DATE         NOT NULL DEFAULT '0000-00-00',
  igreja        INT NOT NULL DEFAULT 0,
  membro        INT NOT NULL DEFAULT 0,
  descricao     VARCHAR(150) NOT NULL DEFAULT '',
  endereco      VARCHAR(200) NOT NULL DEFAULT '',
  descricaodia  VARCHAR(100) NOT NULL DEFAULT '',
  dom           CHAR(1)      NOT NULL DEFAULT '0',
  seg           CHAR(1)      NOT NULL DEFAULT '0',
  ter           CHAR(1)      NOT NULL DEFAULT '0',
  qua           CHAR(1)      NOT NULL DEFAULT '0',
  qui           CHAR(1)      NOT NULL DEFAULT '0',
  sex           CHAR(1)      NOT NULL DEFAULT '0',
  sab           CHAR(1)      NOT NULL DEFAULT '0',
  horario       VARCHAR(60)  NOT NULL DEFAULT '',
  observacoes   TEXT NOT NULL DEFAULT '',
  numpessoas    INT NOT NULL DEFAULT 0,
  dataid        DATE         NOT NULL DEFAULT '0000-00-00',
  horaid        VARCHAR(12)  NOT NULL DEFAULT '',
  id            INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_classebiblica_igreja (igreja, ativo),
  KEY ix_classebiblica_membro (membro),
  KEY ix_classebiblica_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Classes bíblicas; escrita pelo cadastro de classes bíblicas';

-- Escrita pela janela de participantes da classe bíblica.
DROP TABLE IF EXISTS participa_cb;
CREATE TABLE participa_cb (
  codigo         INT NOT NULL AUTO_INCREMENT,
  classebiblica  INT NOT NULL DEFAULT 0,
  tipo           CHAR(1) NOT NULL DEFAULT 'M',
  codtipo        INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_participa_cb_classe (classebiblica),
  KEY ix_participa_cb_pessoa (tipo, codtipo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Participantes (membros M ou amigos A) das classes bíblicas';

-- ---------------------------------------------------------------------------
-- Ministério pessoal: duplas missionárias e estudos bíblicos
-- ---------------------------------------------------------------------------

-- Escrita pelo cadastro de duplas missionárias. instrutor3 (suplente) é texto
-- porque fica vazio quando não há suplente.
DROP TABLE IF EXISTS dupla;
CREATE TABLE dupla (
  codigo       INT NOT NULL AUTO_INCREMENT,
  ativo        CHAR(1)      NOT NULL DEFAULT 'S',
  igreja       INT NOT NULL DEFAULT 0,
  datacad      DATE         NOT NULL DEFAULT '0000-00-00',
  disponivel   VARCHAR(255) NOT NULL DEFAULT '',
  descricao    VARCHAR(150) NOT NULL DEFAULT '',
  instrutor1   INT NOT NULL DEFAULT 0,
  instrutor2   INT NOT NULL DEFAULT 0,
  instrutor3   VARCHAR(11)  NOT NULL DEFAULT '',
  op1          CHAR(1)      NOT NULL DEFAULT '0',
  op2          CHAR(1)      NOT NULL DEFAULT '0',
  op3          CHAR(1)      NOT NULL DEFAULT '0',
  op4          CHAR(1)      NOT NULL DEFAULT '0',
  op5          CHAR(1)      NOT NULL DEFAULT '0',
  descricaoop  VARCHAR(100) NOT NULL DEFAULT '',
  observacoes  TEXT NOT NULL DEFAULT '',
  dom          CHAR(1) NOT NULL DEFAULT 'N',
  seg          CHAR(1) NOT NULL DEFAULT 'N',
  ter          CHAR(1) NOT NULL DEFAULT 'N',
  qua          CHAR(1) NOT NULL DEFAULT 'N',
  qui          CHAR(1) NOT NULL DEFAULT 'N',
  sex          CHAR(1) NOT NULL DEFAULT 'N',
  sab          CHAR(1) NOT NULL DEFAULT 'N',
  d01m         CHAR(1) NOT NULL DEFAULT 'N',
  d02m         CHAR(1) NOT NULL DEFAULT 'N',
  d03m         CHAR(1) NOT NULL DEFAULT 'N',
  d04m         CHAR(1) NOT NULL DEFAULT 'N',
  d05m         CHAR(1) NOT NULL DEFAULT 'N',
  d06m         CHAR(1) NOT NULL DEFAULT 'N',
  d07m         CHAR(1) NOT NULL DEFAULT 'N',
  d01t         CHAR(1) NOT NULL DEFAULT 'N',
  d02t         CHAR(1) NOT NULL DEFAULT 'N',
  d03t         CHAR(1) NOT NULL DEFAULT 'N',
  d04t         CHAR(1) NOT NULL DEFAULT 'N',
  d05t         CHAR(1) NOT NULL DEFAULT 'N',
  d06t         CHAR(1) NOT NULL DEFAULT 'N',
  d07t         CHAR(1) NOT NULL DEFAULT 'N',
  d01n         CHAR(1) NOT NULL DEFAULT 'N',
  d02n         CHAR(1) NOT NULL DEFAULT 'N',
  d03n         CHAR(1) NOT NULL DEFAULT 'N',
  d04n         CHAR(1) NOT NULL DEFAULT 'N',
  d05n         CHAR(1) NOT NULL DEFAULT 'N',
  d06n         CHAR(1) NOT NULL DEFAULT 'N',
  d07n         CHAR(1) NOT NULL DEFAULT 'N',
  dataid       DATE         NOT NULL DEFAULT '0000-00-00',
  horaid       VARCHAR(12)  NOT NULL DEFAULT '',
  id           INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_dupla_igreja (igreja, ativo),
  KEY ix_dupla_descricao (descricao),
  KEY ix_dupla_instrutor1 (instrutor1),
  KEY ix_dupla_instrutor2 (instrutor2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Duplas missionárias; escrita pelo cadastro de duplas (ministério pessoal)';

-- Escrita pelo cadastro de estudos bíblicos (ministério pessoal).
DROP TABLE IF EXISTS estudo;
CREATE TABLE estudo (
  codigo       INT NOT NULL AUTO_INCREMENT,
  ativo        CHAR(1)      NOT NULL DEFAULT 'S',
  igreja       INT NOT NULL DEFAULT 0,
  datainicio   DATE         NOT NULL DEFAULT '0000-00-00',
  amigo        INT NOT NULL DEFAULT 0,
  dupla        INT NOT NULL DEFAULT 0,
  estudo       INT NOT NULL DEFAULT 0,
  licao        VARCHAR(10)  NOT NULL DEFAULT '0',
  datavisita   DATE         NOT NULL DEFAULT '0000-00-00',
  observacoes  TEXT NOT NULL DEFAULT '',
  dataid       DATE         NOT NULL DEFAULT '0000-00-00',
  horaid       VARCHAR(12)  NOT NULL DEFAULT '',
  id           INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_estudo_igreja (igreja, ativo),
  KEY ix_estudo_amigo (amigo),
  KEY ix_estudo_dupla (dupla),
  KEY ix_estudo_material (estudo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Estudos bíblicos dados pelas duplas a amigos; escrita pelo ministério pessoal';

-- ---------------------------------------------------------------------------
-- Materiais: categorias, materiais, entradas e saídas
-- ---------------------------------------------------------------------------

-- Escrita pelo cadastro de categorias de material.
DROP TABLE IF EXISTS material_tipo;
CREATE TABLE material_tipo (
  codigo     INT NOT NULL AUTO_INCREMENT,
  ativo      CHAR(1)      NOT NULL DEFAULT 'S',
  igreja     INT NOT NULL DEFAULT 0,
  descricao  VARCHAR(100) NOT NULL DEFAULT '',
  dataid     DATE         NOT NULL DEFAULT '0000-00-00',
  horaid     VARCHAR(12)  NOT NULL DEFAULT '',
  id         INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_material_tipo_igreja (igreja, ativo),
  KEY ix_material_tipo_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Categorias de material; escrita pelo cadastro de categorias';

-- Escrita pelo cadastro de materiais; quantidade (relativa) e vlrcompra
-- também pelas entradas e saídas.
DROP TABLE IF EXISTS material;
CREATE TABLE material (
  codigo      INT NOT NULL AUTO_INCREMENT,
  ativo       CHAR(1)       NOT NULL DEFAULT 'S',
  igreja      INT NOT NULL DEFAULT 0,
  descricao   VARCHAR(150)  NOT NULL DEFAULT '',
  categoria   INT NOT NULL DEFAULT 0,
  quantidade  DECIMAL(12,3) NOT NULL DEFAULT 0,
  minimo      INT NOT NULL DEFAULT 0,
  vlrcompra   DECIMAL(12,2) NOT NULL DEFAULT 0,
  vlrvenda    DECIMAL(12,2) NOT NULL DEFAULT 0,
  dataid      DATE          NOT NULL DEFAULT '0000-00-00',
  horaid      VARCHAR(12)   NOT NULL DEFAULT '',
  id          INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_material_igreja (igreja, ativo, categoria),
  KEY ix_material_categoria (categoria),
  KEY ix_material_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Materiais com estoque e preços; escrita pelo cadastro e pelas movimentações';

-- Escrita pela entrada de materiais (cabeçalho).
DROP TABLE IF EXISTS material_entrada;
CREATE TABLE material_entrada (
  codigo       INT NOT NULL AUTO_INCREMENT,
  igreja       INT NOT NULL DEFAULT 0,
  datamov      DATE          NOT NULL DEFAULT '0000-00-00',
  descricao    VARCHAR(150)  NOT NULL DEFAULT '',
  vlrtotal     DECIMAL(12,2) NOT NULL DEFAULT 0,
  observacoes  TEXT NOT NULL DEFAULT '',
  dataid       DATE          NOT NULL DEFAULT '0000-00-00',
  horaid       VARCHAR(12)   NOT NULL DEFAULT '',
  id           INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_material_entrada_igreja (igreja, datamov),
  KEY ix_material_entrada_descricao (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Entradas de materiais (cabeçalho); escrita pela entrada de materiais';

-- Escrita pela entrada de materiais (itens).
DROP TABLE IF EXISTS material_entrada_item;
CREATE TABLE material_entrada_item (
  codigo      INT NOT NULL AUTO_INCREMENT,
  entrada     INT NOT NULL DEFAULT 0,
  quantidade  DECIMAL(12,3) NOT NULL DEFAULT 0,
  material    INT NOT NULL DEFAULT 0,
  vlrtotal    DECIMAL(12,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_material_entrada_item_entrada (entrada),
  KEY ix_material_entrada_item_material (material)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Itens das entradas de materiais; escrita pela entrada de materiais';

-- Escrita pela saída (distribuição) de materiais (cabeçalho).
DROP TABLE IF EXISTS material_saida;
CREATE TABLE material_saida (
  codigo       INT NOT NULL AUTO_INCREMENT,
  igreja       INT NOT NULL DEFAULT 0,
  datamov      DATE          NOT NULL DEFAULT '0000-00-00',
  membro       INT NOT NULL DEFAULT 0,
  vlrtotal     DECIMAL(12,2) NOT NULL DEFAULT 0,
  vlrpago      DECIMAL(12,2) NOT NULL DEFAULT 0,
  observacoes  TEXT NOT NULL DEFAULT '',
  dataid       DATE          NOT NULL DEFAULT '0000-00-00',
  horaid       VARCHAR(12)   NOT NULL DEFAULT '',
  id           INT NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_material_saida_igreja (igreja, datamov),
  KEY ix_material_saida_membro (membro)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Saídas (distribuição) de materiais a membros; escrita pela saída de materiais';

-- Escrita pela saída (distribuição) de materiais (itens).
DROP TABLE IF EXISTS material_saida_item;
CREATE TABLE material_saida_item (
  codigo      INT NOT NULL AUTO_INCREMENT,
  saida       INT NOT NULL DEFAULT 0,
  quantidade  DECIMAL(12,3) NOT NULL DEFAULT 0,
  material    INT NOT NULL DEFAULT 0,
  vlrtotal    DECIMAL(12,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo),
  KEY ix_material_saida_item_saida (saida),
  KEY ix_material_saida_item_material (material)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Itens das saídas de materiais; escrita pela saída de materiais';

-- ---------------------------------------------------------------------------
-- Acesso por igreja
-- ---------------------------------------------------------------------------

-- A conta das estações só chama entrada_versao e entrada_usuario; cada igreja
-- entra com a sua conta, num banco só de visões das suas linhas
-- (<banco>_igrejaN). As contas e os bancos de visões são criados pelo
-- administrador: CALL prepara_igrejas('%') depois de carregar as igrejas,
-- tools/nova-igreja.sh para uma igreja nova, CALL restringe_entrada(conta,
-- host) para a conta das estações.
DROP TABLE IF EXISTS acesso_igreja;
CREATE TABLE acesso_igreja (
  igreja   INT NOT NULL,
  usuario  VARCHAR(80) NOT NULL,
  senha    VARCHAR(64) NOT NULL,
  banco    VARCHAR(64) NOT NULL,
  PRIMARY KEY (igreja)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Conta e banco de visões de cada igreja; lida só por entrada_usuario';

DELIMITER $$

DROP PROCEDURE IF EXISTS guarda_texto$$
CREATE PROCEDURE guarda_texto()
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

SET FOREIGN_KEY_CHECKS = 1;

-- ---------------------------------------------------------------------------
-- Atualizações do banco
-- ---------------------------------------------------------------------------

-- Os passos de db/atualizacoes já aplicados a este banco (tools/atualiza-banco.sh
-- aplica os que faltam, em ordem, uma vez cada). Um banco novo já nasce com
-- todos: cada passo novo entra também aqui, e este arquivo traz o que ele faz.
DROP TABLE IF EXISTS atualizacao_banco;
CREATE TABLE atualizacao_banco (
  passo     VARCHAR(100) NOT NULL,
  aplicado  DATETIME     NOT NULL,
  PRIMARY KEY (passo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
  COMMENT='Passos de atualização do banco já aplicados; escrita só por tools/atualiza-banco.sh';

INSERT INTO atualizacao_banco (passo, aplicado) VALUES
  ('001_login_unico', NOW()),
  ('002_marca_gravacao', NOW()),
  ('010_chamada_unica', NOW()),
  ('015_sabado_unico', NOW()),
  ('020_versao_3_3a', NOW()),
  ('060_acesso_por_igreja', NOW()),
  ('070_chamada_gravada', NOW()),
  ('075_prazo_solicitacoes', NOW()),
  ('080_presenca_por_igreja_e_data', NOW()),
  ('085_guarda_texto', NOW());
