-- Redilon Administração - dados iniciais e congregação de demonstração
--
-- Carregar logo depois de schema.sql, no mesmo banco. Contém as linhas que
-- o programa lê mas não escreve (versão, igrejas, primeiro usuário e níveis,
-- tipos de solicitação 1 a 5, perguntas de atividades, trimestre ativo,
-- calendário de sábados) e uma pequena congregação de exemplo.
-- Todos os códigos são explícitos para que os dados sejam estáveis.
--
-- Usuários de demonstração (senha 123 em todos):
--   SUPERVISOR  igreja 1, nível 1 (acesso total)
--   SECRETARIA  igreja 1, nível 2 (só o menu Secretaria e utilitários)
--   ADMIN2      igreja 2, nível 1 (acesso total)
--   RECEPCAO    igreja 2, nível 3 (só o menu Recepção e utilitários)

SET SESSION sql_mode = 'NO_ENGINE_SUBSTITUTION';
SET NAMES utf8mb4 COLLATE utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Versão esperada do cliente
-- ---------------------------------------------------------------------------
INSERT INTO configura (codigo, versao, versaoescrita) VALUES
  (1, 'v33a', '3.3a');

-- ---------------------------------------------------------------------------
-- Igrejas
-- ---------------------------------------------------------------------------
INSERT INTO igreja (codigo, descricao, cidade, estado, bairro, endereco, codigo_estudo,
  esp01, esp02, esp03, esp04, esp05, esp06, esp07,
  foco01, foco02, foco03, foco04, foco05, foco06, dias_conservacao) VALUES
  (1, 'IGREJA ADVENTISTA CENTRAL', 'MARINGÁ', 'PR', 'ZONA 01', 'AV. BRASIL, 1500', 1,
   'Estudo diário da lição', 'Participação em pequeno grupo', 'Estudos bíblicos dados',
   'Visitas missionárias', 'Literatura distribuída', 'Visitantes trazidos', 'Ofertas missionárias',
   'Comunhão', 'Relacionamento', 'Missão', 'Estudo da Bíblia', 'Oração', 'Serviço à comunidade',
   180),
  (2, 'IGREJA ADVENTISTA JARDIM ALVORADA', 'SARANDI', 'PR', 'JARDIM ALVORADA', 'RUA DAS ACÁCIAS, 320', 3,
   'Estudo diário da lição', 'Participação em pequeno grupo', 'Estudos bíblicos dados',
   'Visitas missionárias', 'Literatura distribuída', 'Visitantes trazidos', 'Ofertas missionárias',
   'Comunhão', 'Relacionamento', 'Missão', 'Estudo da Bíblia', 'Oração', 'Serviço à comunidade',
   120);

-- ---------------------------------------------------------------------------
-- Níveis de acesso e usuários
-- Nível 1 é o acesso total (o programa mostra o menu inteiro sem ler o texto).
-- ---------------------------------------------------------------------------
INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES
  (1, 1, 'SUPERVISOR', ''),
  (2, 1, 'SECRETARIA', '0*0.0*0.1*0.2*0.3*0.4*0.4.0*0.6*6*6.0*6.1*6.4*'),
  (3, 2, 'RECEPÇÃO',   '1*1.0*1.2*1.3*1.5*6*6.0*6.1*6.4*');

INSERT INTO nupass (codigo, igreja, ativo, nome, senha, nivel) VALUES
  (1, 1, 'S', 'SUPERVISOR', '123', 1),
  (2, 2, 'S', 'ADMIN2',     '123', 1),
  (3, 1, 'S', 'SECRETARIA', '123', 2),
  (4, 2, 'S', 'RECEPCAO',   '123', 3),
  (5, 1, 'N', 'ESTAGIARIO', '123', 2);

-- ---------------------------------------------------------------------------
-- Tipos de solicitação: os códigos 1 a 5 têm significado fixo no
-- acompanhamento (1 oração, 2 visita, 3 estudo, 4 estudo online, 5 ASA).
-- ---------------------------------------------------------------------------
INSERT INTO solicitacao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES
  (1, 'S', 1, 'ORAÇÃO INTERCESSORA',        '2026-01-05', '08:30:00', 1),
  (2, 'S', 1, 'VISITA PASTORAL',            '2026-01-05', '08:30:10', 1),
  (3, 'S', 1, 'ESTUDO BÍBLICO TRADICIONAL', '2026-01-05', '08:30:20', 1),
  (4, 'S', 1, 'ESTUDO BÍBLICO ONLINE',      '2026-01-05', '08:30:30', 1),
  (5, 'S', 1, 'ASSISTÊNCIA SOCIAL (ASA)',   '2026-01-05', '08:30:40', 1),
  (6, 'S', 1, 'RECEBER LITERATURA',         '2026-01-05', '08:30:50', 1);

-- ---------------------------------------------------------------------------
-- Escola Sabatina: perguntas de atividades, classes, trimestres
-- ---------------------------------------------------------------------------
INSERT INTO aponta_perguntas (codigo, ativo,
  pergunta01, pergunta02, pergunta03, pergunta04, pergunta05,
  pergunta06, pergunta07, pergunta08, pergunta09, pergunta10,
  cp01, cp02, cp03, cp04, cp05, cp06, cp07, cp08, cp09, cp10) VALUES
  (1, 'S',
   'Quantos estudaram a lição diariamente?',
   'Quantos participaram de um pequeno grupo?',
   'Quantos deram estudo bíblico?',
   '', '', '', '', '', '', '',
   'Lição', 'PG', 'Est.Bíb.', '', '', '', '', '', '', ''),
  (2, 'N',
   'Quantos estudaram a lição diariamente?',
   'Quantos participaram de um pequeno grupo?',
   'Quantos deram estudo bíblico?',
   'Quantos fizeram visitas missionárias?',
   'Quantos distribuíram literatura?',
   'Quantos trouxeram visitantes?',
   '', '', '', '',
   'Lição', 'PG', 'Est.Bíb.', 'Visitas', 'Literat.', 'Visitant.', '', '', '', '');

-- O código 1 é a "sem classe": fica inativa e fora de qualquer igreja, e
-- existe só para dar nome aos membros não matriculados nas junções.
INSERT INTO classe (codigo, ativo, igreja, datacad, numero, descricao, senhaacesso,
  dataid, horaid, id, departamento, celular) VALUES
  (1, 'N', 0, '2026-01-05',  0, 'SEM CLASSE',             '',      '2026-01-05', '08:40:00', 1, '',       ''),
  (2, 'S', 1, '2026-01-05',  1, 'JOSÉ CARLOS PEREIRA',    'CL01',  '2026-01-05', '08:41:00', 1, 'ADULTO', '(44)9912-3401'),
  (3, 'S', 1, '2026-01-05',  2, 'MARIA APARECIDA SOUZA',  'CL02',  '2026-01-05', '08:42:00', 1, 'ADULTO', '(44)9923-4504'),
  (4, 'S', 1, '2026-01-05',  3, 'ANTÔNIO FERREIRA LIMA',  'CL03',  '2026-01-05', '08:43:00', 1, 'ADULTO', '(44)9934-5607'),
  (5, 'S', 1, '2026-01-05', 10, 'JOVENS',                 'JOV10', '2026-01-05', '08:44:00', 1, 'JOVEM',  ''),
  (6, 'S', 2, '2026-02-02',  1, 'PEDRO HENRIQUE ALVES',   'CL01',  '2026-02-02', '09:00:00', 2, 'ADULTO', '(44)9945-1026'),
  (7, 'S', 1, '2026-01-05', 20, 'ROL DO BERÇO',           'BER20', '2026-01-05', '08:45:00', 1, 'INFANTIL', ''),
  (8, 'S', 1, '2026-01-05', 21, 'PRIMÁRIOS',              'PRI21', '2026-01-05', '08:46:00', 1, 'INFANTIL', ''),
  (9, 'S', 1, '2026-01-05', 22, 'JUNIORES',               'JUN22', '2026-01-05', '08:47:00', 1, 'INFANTIL', ''),
  (10,'S', 1, '2026-01-05', 11, 'ADOLESCENTES',           'ADO11', '2026-01-05', '08:48:00', 1, 'JOVEM',  ''),
  (11,'N', 1, '2026-01-05', 30, 'CLASSE DE VISITANTES',   '',      '2026-01-05', '08:49:00', 1, '',       '');

INSERT INTO trimestre (codigo, ativo, datai, dataf, descricao,
  pergunta01, pergunta02, pergunta03, pergunta04, pergunta05, pergunta06, pergunta07,
  foco01, foco02, foco03, foco04, foco05, foco06, igreja) VALUES
  (1, 'N', '2026-07-04', '2026-10-02', '3 TRIMESTRE DE 2026',
   'Estudo diário da lição', 'Participação em pequeno grupo', 'Estudos bíblicos dados',
   'Visitas missionárias', 'Literatura distribuída', 'Visitantes trazidos', 'Ofertas missionárias',
   'Comunhão', 'Relacionamento', 'Missão', 'Estudo da Bíblia', 'Oração', 'Serviço à comunidade', 1),
  (2, 'S', '2026-10-03', '2027-01-01', '4 TRIMESTRE DE 2026',
   'Estudo diário da lição', 'Participação em pequeno grupo', 'Estudos bíblicos dados',
   'Visitas missionárias', 'Literatura distribuída', 'Visitantes trazidos', 'Ofertas missionárias',
   'Comunhão', 'Relacionamento', 'Missão', 'Estudo da Bíblia', 'Oração', 'Serviço à comunidade', 1),
  (3, 'S', '2026-10-03', '2027-01-01', '4 TRIMESTRE DE 2026',
   'Estudo diário da lição', 'Participação em pequeno grupo', 'Estudos bíblicos dados',
   'Visitas missionárias', 'Literatura distribuída', 'Visitantes trazidos', 'Ofertas missionárias',
   'Comunhão', 'Relacionamento', 'Missão', 'Estudo da Bíblia', 'Oração', 'Serviço à comunidade', 2);

INSERT INTO trimestre_objetivo (codigo, classe, trimestre, igreja) VALUES
  (1, 2, 1, 1), (2, 3, 1, 1), (3, 4, 1, 1),
  (4, 2, 2, 1), (5, 3, 2, 1), (6, 4, 2, 1),
  (7, 6, 3, 2);

-- ---------------------------------------------------------------------------
-- Secretaria: profissões, cargos, famílias
-- ---------------------------------------------------------------------------
INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES
  ( 1, 'S', 1, 'PROFESSOR',   '2026-01-05', '09:00:01', 1),
  ( 2, 'S', 1, 'ENFERMEIRO',  '2026-01-05', '09:00:02', 1),
  ( 3, 'S', 1, 'COMERCIANTE', '2026-01-05', '09:00:03', 1),
  ( 4, 'S', 1, 'PEDREIRO',    '2026-01-05', '09:00:04', 1),
  ( 5, 'S', 1, 'ESTUDANTE',   '2026-01-05', '09:00:05', 1),
  ( 6, 'S', 1, 'APOSENTADO',  '2026-01-05', '09:00:06', 1),
  ( 7, 'S', 1, 'DO LAR',      '2026-01-05', '09:00:07', 1),
  ( 8, 'S', 1, 'MOTORISTA',   '2026-01-05', '09:00:08', 1),
  ( 9, 'S', 1, 'CONTADOR',    '2026-01-05', '09:00:09', 1),
  (10, 'S', 1, 'AGRICULTOR',  '2026-01-05', '09:00:10', 1),
  (11, 'N', 1, 'DATILÓGRAFO', '2026-01-05', '09:00:11', 1),
  (12, 'S', 2, 'ENGENHEIRO',  '2026-02-02', '09:10:01', 2),
  (13, 'S', 2, 'ESTUDANTE',   '2026-02-02', '09:10:02', 2),
  (14, 'S', 2, 'VENDEDOR',    '2026-02-02', '09:10:03', 2);

INSERT INTO cargo (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES
  (1, 'S', 1, 'ANCIÃO',                          '2026-01-05', '09:20:01', 1),
  (2, 'S', 1, 'DIÁCONO',                         '2026-01-05', '09:20:02', 1),
  (3, 'S', 1, 'DIACONISA',                       '2026-01-05', '09:20:03', 1),
  (4, 'S', 1, 'SECRETÁRIA DA IGREJA',            '2026-01-05', '09:20:04', 1),
  (5, 'S', 1, 'TESOUREIRO',                      '2026-01-05', '09:20:05', 1),
  (6, 'S', 1, 'DIRETOR DA ESCOLA SABATINA',      '2026-01-05', '09:20:06', 1),
  (7, 'S', 1, 'DIRETOR DO MINISTÉRIO PESSOAL',   '2026-01-05', '09:20:07', 1),
  (8, 'S', 1, 'PROFESSOR DA ESCOLA SABATINA',    '2026-01-05', '09:20:08', 1),
  (9, 'S', 2, 'ANCIÃO',                          '2026-02-02', '09:20:09', 2);

INSERT INTO familia (codigo, ativo, igreja, descricao, endereco, bairro, cep, cidade, estado,
  telefone, dataid, horaid, id) VALUES
  ( 1, 'S', 1, 'FAMÍLIA PEREIRA',        'RUA DAS PALMEIRAS, 120',        'ZONA 07',          '87020-010', 'MARINGÁ', 'PR', '(44)3025-1201', '2026-01-06', '10:00:01', 1),
  ( 2, 'S', 1, 'FAMÍLIA SOUZA',          'AV. MANDACARU, 2210',           'JARDIM ALVORADA',  '87033-120', 'MARINGÁ', 'PR', '(44)3026-2202', '2026-01-06', '10:00:02', 1),
  ( 3, 'S', 1, 'FAMÍLIA FERREIRA LIMA',  'RUA PIONEIRO JOÃO ALVES, 85',   'ZONA 05',          '87015-300', 'MARINGÁ', 'PR', '(44)3027-3303', '2026-01-06', '10:00:03', 1),
  ( 4, 'S', 1, 'FAMÍLIA OLIVEIRA',       'RUA NEO ALVES MARTINS, 1450',   'ZONA 03',          '87050-110', 'MARINGÁ', 'PR', '(44)3028-4404', '2026-01-06', '10:00:04', 1),
  ( 5, 'S', 1, 'FAMÍLIA DOS SANTOS',     'RUA DAS AZALÉIAS, 47',          'JARDIM INDUSTRIAL','87065-040', 'MARINGÁ', 'PR', '(  )    -    ', '2026-01-06', '10:00:05', 1),
  ( 6, 'S', 1, 'FAMÍLIA COSTA',          'AV. CERRO AZUL, 980, AP. 302',  'ZONA 02',          '87010-055', 'MARINGÁ', 'PR', '(44)3029-6606', '2026-01-06', '10:00:06', 1),
  ( 7, 'S', 1, 'FAMÍLIA ALMEIDA',        'ESTRADA GUAIAPÓ, LOTE 14',      'ZONA RURAL',       '     -   ', 'MARINGÁ', 'PR', '(44)3030-7707', '2026-01-06', '10:00:07', 1),
  ( 8, 'S', 1, 'FAMÍLIA RODRIGUES',      'RUA SANTOS DUMONT, 3012',       'VILA OPERÁRIA',    '87045-210', 'MARINGÁ', 'PR', '(44)3031-8808', '2026-01-06', '10:00:08', 1),
  ( 9, 'S', 2, 'FAMÍLIA ALVES',          'RUA DAS ACÁCIAS, 512',          'JARDIM ALVORADA',  '87111-010', 'SARANDI', 'PR', '(44)3264-9909', '2026-02-02', '10:00:09', 2),
  (10, 'S', 2, 'FAMÍLIA MENDES',         'AV. BRASIL, 77',                'CENTRO',           '87111-200', 'SARANDI', 'PR', '(44)3264-1010', '2026-02-02', '10:00:10', 2);

-- ---------------------------------------------------------------------------
-- Membros (classe 1 = sem classe)
-- ---------------------------------------------------------------------------
INSERT INTO membro (codigo, ativo, instrutor, igreja, nome, nascimento, familia, estadocivil,
  celular, comercial, email, profissao, batizado, databatismo, carta, observacoes, sexo, genitor,
  anp, classe, dataid, horaid, id, pg) VALUES
  ( 1, 'S', 'SIM', 1, 'JOSÉ CARLOS PEREIRA',         '1968-03-14', 1, 'CASADO',     '(44)9912-3401', '(44)3221-1000', 'jose.pereira@email.com.br',   9, 'SIM', '1985-10-12', 'RECEBIDO POR BATISMO',  'Ancião e professor da classe 01.', 'MASCULINO', 'SIM', '100231', 2, '2026-01-07', '14:00:01', 1, 'SIM'),
  ( 2, 'S', 'NÃO', 1, 'ANA LÚCIA PEREIRA',           '1970-07-22', 1, 'CASADO',     '(44)9912-3402', '(  )    -    ', 'ana.pereira@email.com.br',    1, 'SIM', '1988-04-16', 'RECEBIDO POR BATISMO',  '', 'FEMININO',  'SIM', '100232', 2, '2026-01-07', '14:00:02', 1, 'SIM'),
  ( 3, 'S', 'NÃO', 1, 'LUCAS PEREIRA',               '2003-01-30', 1, 'SOLTEIRO',   '(44)9912-3403', '(  )    -    ', 'lucas.pereira@email.com.br',  5, 'SIM', '2016-11-19', 'RECEBIDO POR BATISMO',  '', 'MASCULINO', 'NÃO', '100233', 5, '2026-01-07', '14:00:03', 1, 'NÃO'),
  ( 4, 'S', 'NÃO', 1, 'MARIA APARECIDA SOUZA',       '1962-11-05', 2, 'VIUVO',      '(44)9923-4504', '(  )    -    ', 'maria.souza@email.com.br',    7, 'SIM', '1980-02-23', 'RECEBIDO POR BATISMO',  'Diaconisa; professora da classe 02.', 'FEMININO',  'SIM', '100240', 3, '2026-01-07', '14:00:04', 1, 'NÃO'),
  ( 5, 'S', 'NÃO', 1, 'PAULO ROBERTO SOUZA',         '1990-05-18', 2, 'CASADO',     '(44)9923-4505', '(44)3222-2020', 'paulo.souza@email.com.br',    8, 'SIM', '2005-06-11', 'RECEBIDO POR BATISMO',  '', 'MASCULINO', 'SIM', '100241', 3, '2026-01-07', '14:00:05', 1, 'NÃO'),
  ( 6, 'S', 'NÃO', 1, 'JULIANA SOUZA',               '1993-09-09', 2, 'CASADO',     '(44)9923-4506', '(44)3222-3030', 'juliana.souza@email.com.br',  2, 'SIM', '2010-08-21', 'TRANSFERIDA DE SARANDI', '', 'FEMININO',  'SIM', '100242', 3, '2026-01-07', '14:00:06', 1, 'NÃO'),
  ( 7, 'S', 'NÃO', 1, 'ANTÔNIO FERREIRA LIMA',       '1955-02-12', 3, 'CASADO',     '(44)9934-5607', '(  )    -    ', 'antonio.lima@email.com.br',   6, 'SIM', '1975-12-20', 'RECEBIDO POR BATISMO',  'Diretor da Escola Sabatina.', 'MASCULINO', 'SIM', '100250', 4, '2026-01-07', '14:00:07', 1, 'NÃO'),
  ( 8, 'S', 'NÃO', 1, 'TEREZINHA FERREIRA LIMA',     '1958-06-30', 3, 'CASADO',     '(44)9934-5608', '(  )    -    ', '',                            7, 'SIM', '1976-03-13', 'RECEBIDO POR BATISMO',  '', 'FEMININO',  'SIM', '100251', 4, '2026-01-07', '14:00:08', 1, 'NÃO'),
  ( 9, 'S', 'NÃO', 1, 'MARCOS ANTÔNIO OLIVEIRA',     '1980-10-01', 4, 'CASADO',     '(44)9945-6709', '(44)3223-4040', 'marcos.oliveira@email.com.br',3, 'SIM', '2026-09-19', 'RECEBIDO POR BATISMO',  'Batizado no último trimestre.', 'MASCULINO', 'SIM', '',       2, '2026-09-20', '09:30:09', 3, 'SIM'),
  (10, 'S', 'NÃO', 1, 'FERNANDA OLIVEIRA',           '1983-12-12', 4, 'CASADO',     '(44)9945-6710', '(  )    -    ', 'fernanda.oliveira@email.com.br',1,'SIM', '2026-09-19', 'RECEBIDA POR BATISMO',  'Batizada no último trimestre.', 'FEMININO',  'SIM', '',       2, '2026-09-20', '09:30:10', 3, 'SIM'),
  (11, 'S', 'NÃO', 1, 'GABRIEL OLIVEIRA',            '2010-04-04', 4, 'SOLTEIRO',   '(  )    -    ', '(  )    -    ', '',                            5, 'NÃO', '0000-00-00', '',                       '', 'MASCULINO', 'NÃO', '',       5, '2026-09-20', '09:30:11', 3, 'NÃO'),
  (12, 'S', 'NÃO', 1, 'RAIMUNDO NONATO DOS SANTOS',  '1972-08-15', 5, 'CASADO',     '(44)9956-7812', '(  )    -    ', 'raimundo.santos@email.com.br',4, 'SIM', '1998-05-09', 'RECEBIDO POR BATISMO',  'Diácono.', 'MASCULINO', 'SIM', '100260', 4, '2026-01-07', '14:00:12', 1, 'NÃO'),
  (13, 'S', 'NÃO', 1, 'FRANCISCA DOS SANTOS',        '1975-01-25', 5, 'CASADO',     '(44)9956-7813', '(  )    -    ', '',                            7, 'SIM', '1998-05-09', 'RECEBIDA POR BATISMO',  '', 'FEMININO',  'SIM', '100261', 4, '2026-01-07', '14:00:13', 1, 'NÃO'),
  (14, 'S', 'NÃO', 1, 'BEATRIZ DOS SANTOS',          '2005-03-03', 5, 'SOLTEIRO',   '(44)9956-7814', '(  )    -    ', 'bia.santos@email.com.br',     5, 'SIM', '2019-10-26', 'RECEBIDA POR BATISMO',  '', 'FEMININO',  'NÃO', '100262', 5, '2026-01-07', '14:00:14', 1, 'NÃO'),
  (15, 'S', 'SIM', 1, 'CLÁUDIA REGINA COSTA',        '1978-04-19', 6, 'DIVORCIADO', '(44)9967-8915', '(44)3224-5050', 'claudia.costa@email.com.br',  2, 'SIM', '2000-07-15', 'RECEBIDA POR BATISMO',  'Secretária da igreja.', 'FEMININO',  'SIM', '100270', 3, '2026-01-07', '14:00:15', 1, 'NÃO'),
  (16, 'N', 'NÃO', 1, 'RAFAEL COSTA',                '2001-11-11', 6, 'SOLTEIRO',   '(44)9967-8916', '(  )    -    ', 'rafael.costa@email.com.br',   5, 'SIM', '2014-12-06', 'RECEBIDO POR BATISMO',  'Mudou-se para Curitiba.', 'MASCULINO', 'NÃO', '100271', 5, '2026-01-07', '14:00:16', 1, 'NÃO'),
  (17, 'S', 'NÃO', 1, 'JORGE LUIZ ALMEIDA',          '1965-09-27', 7, 'CASADO',     '(44)9978-9017', '(  )    -    ', 'jorge.almeida@email.com.br', 10, 'SIM', '1990-01-20', 'RECEBIDO POR BATISMO',  'Tesoureiro.', 'MASCULINO', 'SIM', '100280', 1, '2026-01-07', '14:00:17', 1, 'NÃO'),
  (18, 'S', 'NÃO', 1, 'SÔNIA MARIA ALMEIDA',         '1967-12-03', 7, 'CASADO',     '(44)9978-9018', '(  )    -    ', '',                            7, 'SIM', '1990-01-20', 'RECEBIDA POR BATISMO',  '', 'FEMININO',  'SIM', '100281', 2, '2026-01-07', '14:00:18', 1, 'NÃO'),
  (19, 'S', 'NÃO', 1, 'ELIANE ALMEIDA',              '1996-02-14', 7, 'SOLTEIRO',   '(44)9978-9019', '(44)3225-6060', 'eliane.almeida@email.com.br', 1, 'SIM', '2026-07-04', 'RECEBIDA POR BATISMO',  'Batizada em julho.', 'FEMININO',  'NÃO', '',       5, '2026-07-05', '11:00:19', 3, 'NÃO'),
  (20, 'N', 'NÃO', 1, 'SEBASTIÃO RODRIGUES',         '1950-05-05', 8, 'VIUVO',      '(44)9989-0120', '(  )    -    ', '',                            6, 'SIM', '1970-09-12', 'RECEBIDO POR BATISMO',  'Transferido para outra igreja.', 'MASCULINO', 'SIM', '100290', 4, '2026-01-07', '14:00:20', 1, 'NÃO'),
  (21, 'S', 'SIM', 1, 'ROSÂNGELA RODRIGUES',         '1981-08-08', 8, 'CASADO',     '(44)9989-0121', '(44)3226-7070', 'rosangela.rodrigues@email.com.br',3,'SIM','2003-03-29', 'RECEBIDA POR BATISMO', '', 'FEMININO',  'SIM', '100291', 3, '2026-01-07', '14:00:21', 1, 'NÃO'),
  (22, 'S', 'NÃO', 1, 'EDUARDO RODRIGUES',           '1979-02-02', 8, 'CASADO',     '(44)9989-0122', '(  )    -    ', 'eduardo.rodrigues@email.com.br',8,'NÃO','0000-00-00', '',                       'Frequenta desde 2025.', 'MASCULINO', 'SIM', '', 1, '2026-01-07', '14:00:22', 1, 'NÃO'),
  (23, 'S', 'NÃO', 1, 'VITÓRIA RODRIGUES',           '2012-10-10', 8, 'SOLTEIRO',   '(  )    -    ', '(  )    -    ', '',                            5, 'NÃO', '0000-00-00', '',                       '', 'FEMININO',  'NÃO', '',       5, '2026-01-07', '14:00:23', 1, 'NÃO'),
  (24, 'S', 'SIM', 1, 'DANIEL FERREIRA LIMA',        '1985-07-07', 3, 'CASADO',     '(44)9934-5624', '(44)3227-8080', 'daniel.lima@email.com.br',    9, 'SIM', '2000-10-14', 'RECEBIDO POR BATISMO',  'Diretor do Ministério Pessoal.', 'MASCULINO', 'NÃO', '100252', 2, '2026-01-07', '14:00:24', 1, 'NÃO'),
  (25, 'S', 'NÃO', 1, 'HELENA SOUZA',                '2015-05-20', 2, 'SOLTEIRO',   '(  )    -    ', '(  )    -    ', '',                            5, 'NÃO', '0000-00-00', '',                       '', 'FEMININO',  'NÃO', '',       1, '2026-01-07', '14:00:25', 1, 'NÃO'),
  (26, 'S', 'NÃO', 2, 'PEDRO HENRIQUE ALVES',        '1975-03-21', 9, 'CASADO',     '(44)9945-1026', '(  )    -    ', 'pedro.alves@email.com.br',   12, 'SIM', '1993-08-14', 'RECEBIDO POR BATISMO',  'Ancião.', 'MASCULINO', 'SIM', '200101', 6, '2026-02-03', '15:00:26', 2, 'NÃO'),
  (27, 'S', 'NÃO', 2, 'LUCIANA ALVES',               '1978-10-30', 9, 'CASADO',     '(44)9945-1027', '(  )    -    ', 'luciana.alves@email.com.br', 14, 'SIM', '1996-04-20', 'RECEBIDA POR BATISMO',  '', 'FEMININO',  'SIM', '200102', 6, '2026-02-03', '15:00:27', 2, 'NÃO'),
  (28, 'S', 'NÃO', 2, 'ROBERTO CARLOS MENDES',       '1988-01-15', 10,'CASADO',     '(44)9956-1028', '(44)3264-2828', 'roberto.mendes@email.com.br',12, 'SIM', '2026-10-10', 'RECEBIDO POR BATISMO',  '', 'MASCULINO', 'SIM', '',       6, '2026-10-11', '10:00:28', 2, 'NÃO'),
  (29, 'S', 'NÃO', 2, 'ALICE MENDES',                '2009-06-06', 10,'SOLTEIRO',   '(  )    -    ', '(  )    -    ', '',                           13, 'NÃO', '0000-00-00', '',                       '', 'FEMININO',  'NÃO', '',       1, '2026-10-11', '10:00:29', 2, 'NÃO');

-- As crianças e os adolescentes nas suas classes; JORGE e EDUARDO (igreja 1)
-- e ALICE (igreja 2) seguem sem classe.
UPDATE membro SET classe=10 WHERE codigo IN (11, 14);
UPDATE membro SET classe=9 WHERE codigo=23;
UPDATE membro SET classe=8 WHERE codigo=25;

-- Interesses marcados no cadastro de alunos e última atualização.
UPDATE membro SET gostaria01='S', gostaria02='S', gostaria05='S', dataatualizacao='2026-11-14' WHERE codigo=1;
UPDATE membro SET gostaria01='S', gostaria07='S', dataatualizacao='2026-11-14' WHERE codigo=2;
UPDATE membro SET gostaria04='S', gostaria10='S', dataatualizacao='2026-10-17' WHERE codigo=3;
UPDATE membro SET gostaria03='S', gostaria06='S', dataatualizacao='2026-10-24' WHERE codigo=9;
UPDATE membro SET gostaria04='S', gostaria09='S', gostaria11='S', gostariaoutros='CORAL DA IGREJA', dataatualizacao='2026-10-24' WHERE codigo=10;
UPDATE membro SET gostaria08='S', gostaria09='S', dataatualizacao='2026-11-07' WHERE codigo=15;
UPDATE membro SET gostaria05='S', gostaria10='S', dataatualizacao='2026-11-21' WHERE codigo=24;

INSERT INTO membro_funcao (codigo, membro, cargo) VALUES
  ( 1,  1, 1),
  ( 2,  1, 8),
  ( 3,  4, 3),
  ( 4,  4, 8),
  ( 5,  7, 6),
  ( 6,  7, 8),
  ( 7, 12, 2),
  ( 8, 15, 4),
  ( 9, 17, 5),
  (10, 24, 7),
  (11, 26, 9);

-- ---------------------------------------------------------------------------
-- Materiais: a categoria 1 (igreja 1) e a 3 (igreja 2) são as de estudo
-- bíblico (igreja.codigo_estudo). Estoque = entradas - saídas: a revista 11
-- saiu sem ter entrado (estoque negativo), a 8 nunca entrou, a 12 está inativa;
-- a igreja 2 recebeu 10 cursos (material 6) e entregou 2.
-- ---------------------------------------------------------------------------
INSERT INTO material_tipo (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES
  (1, 'S', 1, 'ESTUDOS BÍBLICOS',  '2026-01-08', '16:00:01', 1),
  (2, 'S', 1, 'LIVROS E REVISTAS', '2026-01-08', '16:00:02', 1),
  (3, 'S', 2, 'ESTUDOS BÍBLICOS',  '2026-02-04', '16:00:03', 2),
  (4, 'S', 1, 'FOLHETOS',          '2026-01-08', '16:00:04', 1);

INSERT INTO material (codigo, ativo, igreja, descricao, categoria, quantidade, minimo,
  vlrcompra, vlrvenda, dataid, horaid, id) VALUES
  (1, 'S', 1, 'CURSO BÍBLICO ESPERANÇA',            1,  30,  10, 2.50, 0.00, '2026-01-08', '16:10:01', 1),
  (2, 'S', 1, 'CURSO BÍBLICO A BÍBLIA RESPONDE',    1,  20,  10, 3.00, 0.00, '2026-01-08', '16:10:02', 1),
  (3, 'S', 1, 'LIÇÃO DA ESCOLA SABATINA - ADULTOS', 2,  38,  20, 5.20, 6.50, '2026-01-08', '16:10:03', 1),
  (4, 'S', 1, 'REVISTA SAÚDE E FAMÍLIA',            2,  25,   5, 4.00, 5.00, '2026-01-08', '16:10:04', 1),
  (5, 'S', 1, 'FOLHETO O DIA DE DESCANSO',          4, 500, 100, 0.10, 0.00, '2026-01-08', '16:10:05', 1),
  (6, 'S', 2, 'CURSO BÍBLICO ESPERANÇA',            3,   8,  10, 2.50, 0.00, '2026-02-04', '16:10:06', 2),
  (7, 'S', 1, 'BÍBLIA DE ESTUDO - CAPA DURA',         2,   4,   2, 160.00, 189.90, '2026-01-08', '16:10:07', 1),
  (8, 'S', 1, 'O GRANDE CONFLITO - BROCHURA',         2,   0,   5, 0.00, 12.00, '2026-01-08', '16:10:08', 1),
  (9, 'S', 1, 'CAMINHO A CRISTO',                     2,  15,   5, 3.00, 5.00, '2026-01-08', '16:10:09', 1),
  (10, 'S', 1, 'FOLHETO ESPERANÇA PARA A FAMÍLIA',    4, 200,  50, 0.15, 0.00, '2026-01-08', '16:10:10', 1),
  (11, 'S', 1, 'REVISTA ADVENTISTA',                  2,  -3,   5, 0.00, 8.50, '2026-01-08', '16:10:11', 1),
  (12, 'N', 1, 'FOLHETO SEMANA SANTA 2025',           4,   0,   0, 0.00, 0.00, '2026-01-08', '16:10:12', 1),
  (13, 'S', 1, 'COMENTÁRIO BÍBLICO - COLEÇÃO',        2,   2,   1, 980.00, 1234.50, '2026-01-08', '16:10:13', 1),
  (14, 'S', 2, 'CURSO BÍBLICO ESTUDANDO A BÍBLIA',    3,   0,  10, 0.00, 0.00, '2026-02-04', '16:10:14', 2);

INSERT INTO material_entrada (codigo, igreja, datamov, descricao, vlrtotal, observacoes,
  dataid, horaid, id) VALUES
  (1, 1, '2026-11-03', 'REMESSA DA ASSOCIAÇÃO - NOVEMBRO', 493.00, 'Cursos, lições e folhetos do 4º trimestre.',
   '2026-11-03', '17:00:00', 1),
  (2, 1, '2026-11-10', 'LIVRARIA DA ASSOCIAÇÃO', 2675.00, 'Livros para a feira do livro.',
   '2026-11-10', '09:30:00', 1),
  (3, 2, '2026-11-05', 'REMESSA DA ASSOCIAÇÃO', 25.00, '', '2026-11-05', '15:00:00', 2);

INSERT INTO material_entrada_item (codigo, entrada, quantidade, material, vlrtotal) VALUES
  (1, 1,  30, 1,  75.00),
  (2, 1,  20, 2,  60.00),
  (3, 1,  40, 3, 208.00),
  (4, 1,  25, 4, 100.00),
  (5, 1, 500, 5,  50.00),
  (6, 2,   4, 7, 640.00),
  (7, 2,  15, 9,  45.00),
  (8, 2, 200, 10, 30.00),
  (9, 2,   2, 13, 1960.00),
  (10, 3, 10, 6, 25.00);

INSERT INTO material_saida (codigo, igreja, datamov, membro, vlrtotal, vlrpago, observacoes,
  dataid, horaid, id) VALUES
  (1, 1, '2026-11-07', 4, 13.00, 0.00, 'Lições para a classe 02.', '2026-11-07', '10:20:00', 1),
  (2, 1, '2026-11-14', 1, 25.50, 0.00, 'Revistas para a recepção.', '2026-11-14', '10:05:00', 1),
  (3, 2, '2026-11-12', 26, 0.00, 0.00, 'Cursos para a dupla do bairro.', '2026-11-12', '19:00:00', 2);

INSERT INTO material_saida_item (codigo, saida, quantidade, material, vlrtotal) VALUES
  (1, 1, 2, 3, 13.00),
  (2, 2, 3, 11, 25.50),
  (3, 3, 2, 6, 0.00);

-- ---------------------------------------------------------------------------
-- Pequeno grupo (os membros participantes têm pg = 'SIM')
-- ---------------------------------------------------------------------------
INSERT INTO pequenogrupo (codigo, ativo, datainicio, igreja, membro, descricao, endereco,
  descricaodia, dom, seg, ter, qua, qui, sex, sab, horario, observacoes, numpessoas,
  dataid, horaid, id) VALUES
  (1, 'S', '2026-03-04', 1, 1, 'PG ESPERANÇA', 'RUA DAS PALMEIRAS, 120 - ZONA 07',
   'Quarta', '0', '0', '0', '1', '0', '0', '0', '19:30 - 21:00', 'Reunião na casa da família Pereira.', 4,
   '2026-03-04', '20:00:00', 1);

INSERT INTO participa_pg (codigo, pequenogrupo, tipo, codtipo) VALUES
  (1, 1, 'M', 1),
  (2, 1, 'M', 2),
  (3, 1, 'M', 9),
  (4, 1, 'M', 10);

-- ---------------------------------------------------------------------------
-- Recepção: amigos (não membros), solicitações diretas de membros e amigos e
-- registros de visitas pastorais (tipoquem 'P') e do ministério pessoal ('M').
-- As visitas à igreja e os sinais visitante/interessado ficam com as visitas.
-- ---------------------------------------------------------------------------
INSERT INTO amigo (codigo, igreja, ativo, datacad, nascimento, faixa, nome, endereco, bairro, cep,
  cidade, estado, estadocivil, telefone, celular, email, observacoes, sexo, genitor,
  visitante, interessado, estudante, classe, pg, dataid, horaid, id) VALUES
  ( 1, 1, 'S', '2026-09-06', '1984-05-12', 'ADULTO',      'ADRIANA MOREIRA',           'RUA PIRATININGA, 410',        'ZONA 03',          '87050-200', 'MARINGÁ',   'PR', 'CASADO',     '(44)3031-2201', '(44)99101-2201', 'adriana.moreira@email.com.br', 'Veio convidada pela irmã Ana.', 'FEMININO',  'SIM', 'N', 'N', 'N', 'N', 'N', '2026-09-06', '10:05:01', 1),
  ( 2, 1, 'S', '2026-09-06', '1982-02-03', 'ADULTO',      'RICARDO MOREIRA',           'RUA PIRATININGA, 410',        'ZONA 03',          '87050-200', 'MARINGÁ',   'PR', 'CASADO',     '(44)3031-2201', '(44)99101-2202', '',                             '', 'MASCULINO', 'SIM', 'N', 'N', 'N', 'N', 'N', '2026-09-06', '10:05:02', 1),
  ( 3, 1, 'S', '2026-09-06', '2012-08-19', 'CRIANÇA',     'LAURA MOREIRA',             'RUA PIRATININGA, 410',        'ZONA 03',          '87050-200', 'MARINGÁ',   'PR', 'SOLTEIRO',   '(44)3031-2201', '(  )    -    ',  '',                             '', 'FEMININO',  'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-09-06', '10:05:03', 1),
  ( 4, 1, 'S', '2026-09-13', '1959-11-30', 'ADULTO',      'OSVALDO TEIXEIRA',          'AV. MORANGUEIRA, 1200',       'JARDIM ALVORADA',  '87033-000', 'MARINGÁ',   'PR', 'VIUVO',      '(44)3262-0404', '(44)99202-0404', '',                             'Pediu oração pela saúde.', 'MASCULINO', 'SIM', 'N', 'N', 'N', 'N', 'N', '2026-09-13', '09:40:04', 1),
  ( 5, 1, 'S', '2026-09-13', '2001-04-22', 'JOVEM',       'BRUNA CARVALHO',            'RUA SANTOS DUMONT, 88',       'ZONA 01',          '87013-050', 'MARINGÁ',   'PR', 'SOLTEIRO',   '(  )    -    ',  '(44)99303-0505', 'bruna.carvalho@email.com.br',  'Estudante de enfermagem.', 'FEMININO',  'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-09-13', '09:40:05', 1),
  ( 6, 1, 'S', '2026-09-20', '1976-09-09', 'ADULTO',      'CÍCERO BARBOSA',            'RUA NEO ALVES MARTINS, 2300', 'ZONA 01',          '87013-060', 'MARINGÁ',   'PR', 'DIVORCIADO', '(44)3024-0606', '(44)99404-0606', 'cicero.barbosa@email.com.br',  '', 'MASCULINO', 'SIM', 'N', 'N', 'N', 'N', 'N', '2026-09-20', '10:15:06', 1),
  ( 7, 1, 'S', '2026-09-20', '2009-01-14', 'ADOLESCENTE', 'MATEUS BARBOSA',            'RUA NEO ALVES MARTINS, 2300', 'ZONA 01',          '87013-060', 'MARINGÁ',   'PR', 'SOLTEIRO',   '(44)3024-0606', '(44)99404-0607', '',                             '', 'MASCULINO', 'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-09-20', '10:15:07', 1),
  ( 8, 1, 'S', '2026-09-27', '1991-07-01', 'ADULTO',      'PRISCILA NASCIMENTO',       'RUA CAMBÉ, 51',               'VILA OPERÁRIA',    '87045-300', 'MARINGÁ',   'PR', 'CASADO',     '(  )    -    ',  '(44)99505-0808', 'priscila.n@email.com.br',      'Quer estudar a Bíblia pela internet.', 'FEMININO',  'SIM', 'N', 'N', 'N', 'N', 'N', '2026-09-27', '10:20:08', 1),
  ( 9, 1, 'S', '2026-10-04', '1968-03-17', 'ADULTO',      'JOÃO BATISTA RIBEIRO',      'RUA ARARUNA, 77',             'JARDIM ALVORADA',  '87033-330', 'MARINGÁ',   'PR', 'CASADO',     '(44)3263-0909', '(44)99606-0909', '',                             'Adventista de outra cidade, de passagem.', 'MASCULINO', 'SIM', 'N', 'N', 'N', 'N', 'N', '2026-10-04', '09:50:09', 1),
  (10, 1, 'S', '2026-10-04', '1999-12-25', 'JOVEM',       'THIAGO MENDONÇA',           'AV. COLOMBO, 5790',           'ZONA 07',          '87020-900', 'MARINGÁ',   'PR', 'SOLTEIRO',   '(  )    -    ',  '(44)99707-1010', 'thiago.mendonca@email.com.br', '', 'MASCULINO', 'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-10-04', '09:50:10', 1),
  (11, 1, 'S', '2026-10-11', '1987-06-06', 'ADULTO',      'GISELE FONSECA',            'RUA PARANAGUÁ, 1500',         'ZONA 07',          '87020-190', 'MARINGÁ',   'PR', 'SOLTEIRO',   '(44)3028-1111', '(44)99808-1111', 'gisele.fonseca@email.com.br',  'Precisa de cesta básica.', 'FEMININO',  'SIM', 'N', 'N', 'N', 'N', 'N', '2026-10-11', '10:00:11', 1),
  (12, 1, 'S', '2026-10-11', '2016-02-28', 'CRIANÇA',     'DAVI FONSECA',              'RUA PARANAGUÁ, 1500',         'ZONA 07',          '87020-190', 'MARINGÁ',   'PR', 'SOLTEIRO',   '(44)3028-1111', '(  )    -    ',  '',                             '', 'MASCULINO', 'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-10-11', '10:00:12', 1),
  (13, 1, 'S', '2026-10-18', '1973-10-10', 'ADULTO',      'SANDRA REGINA PIRES',       'RUA DAS AZALÉIAS, 33',        'JARDIM IPIRANGA',  '87200-000', 'SARANDI',   'PR', 'CASADO',     '(44)3264-1313', '(44)99909-1313', '',                             '', 'FEMININO',  'SIM', 'N', 'N', 'N', 'N', 'N', '2026-10-18', '09:45:13', 1),
  (14, 1, 'S', '2026-10-25', '1995-08-08', 'JOVEM',       'FELIPE ARAÚJO',             'RUA BOGOTÁ, 250',             'JARDIM AMÉRICA',   '86990-000', 'MARIALVA',  'PR', 'SOLTEIRO',   '(  )    -    ',  '(44)98801-1414', 'felipe.araujo@email.com.br',   '', 'MASCULINO', 'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-10-25', '10:30:14', 1),
  (15, 1, 'S', '2026-11-01', '1949-04-04', 'ADULTO',      'DIRCE APARECIDA CAMPOS',    'RUA XV DE NOVEMBRO, 900',     'CENTRO',           '87013-230', 'MARINGÁ',   'PR', 'VIUVO',      '(44)3222-1515', '(  )    -    ',  '',                             'Mora sozinha; pede visita.', 'FEMININO',  'SIM', 'N', 'N', 'N', 'N', 'N', '2026-11-01', '10:10:15', 1),
  (16, 1, 'S', '2026-11-08', '2007-09-15', 'ADOLESCENTE', 'LARISSA GOMES',             'RUA JOUBERT DE CARVALHO, 40', 'ZONA 05',          '87015-010', 'MARINGÁ',   'PR', 'SOLTEIRO',   '(  )    -    ',  '(44)98802-1616', 'larissa.gomes@email.com.br',   '', 'FEMININO',  'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-11-08', '09:55:16', 1),
  (17, 1, 'S', '2026-11-15', '1980-01-20', 'ADULTO',      'WAGNER LOPES',              'AV. BRASIL, 3100',            'ZONA 02',          '87010-000', 'MARINGÁ',   'PR', '***',        '(44)3225-1717', '(44)98803-1717', 'wagner.lopes@email.com.br',    '', 'MASCULINO', '***', 'N', 'N', 'N', 'N', 'N', '2026-11-15', '10:25:17', 1),
  (18, 1, 'S', '2026-11-22', '1990-03-03', 'ADULTO',      'VANESSA CRUZ',              'RUA PIONEIRO, 12',            'JARDIM DIAS',      '86990-200', 'MARIALVA',  'PR', 'CASADO',     '(  )    -    ',  '(44)98804-1818', '',                             '', 'FEMININO',  'SIM', 'N', 'N', 'N', 'N', 'N', '2026-11-22', '10:05:18', 1),
  (19, 1, 'N', '2026-09-06', '1970-07-07', 'ADULTO',      'NELSON PRADO',              'RUA TIRADENTES, 600',         'CENTRO',           '87013-260', 'MARINGÁ',   'PR', 'CASADO',     '(44)3226-1919', '(  )    -    ',  '',                             'Mudou-se para Londrina.', 'MASCULINO', 'SIM', 'N', 'N', 'N', 'N', 'N', '2026-09-06', '10:05:19', 1),
  (20, 1, 'S', '2026-12-05', '2003-11-11', 'JOVEM',       'YASMIN TAVARES',            'RUA DOS JASMINS, 19',         'JARDIM IPIRANGA',  '87200-010', 'SARANDI',   'PR', 'SOLTEIRO',   '(  )    -    ',  '(44)98805-2020', 'yasmin.tavares@email.com.br',  '', 'FEMININO',  'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-12-05', '10:15:20', 1),
  (21, 2, 'S', '2026-10-03', '1979-05-05', 'ADULTO',      'MÁRCIA VIEIRA',             'RUA DAS ORQUÍDEAS, 70',       'JARDIM ALVORADA',  '87200-300', 'SARANDI',   'PR', 'CASADO',     '(44)3264-2121', '(44)98806-2121', 'marcia.vieira@email.com.br',   '', 'FEMININO',  'SIM', 'N', 'N', 'N', 'N', 'N', '2026-10-03', '09:30:21', 2),
  (22, 2, 'S', '2026-10-31', '2008-08-18', 'ADOLESCENTE', 'IGOR VIEIRA',               'RUA DAS ORQUÍDEAS, 70',       'JARDIM ALVORADA',  '87200-300', 'SARANDI',   'PR', 'SOLTEIRO',   '(44)3264-2121', '(44)98807-2222', '',                             '', 'MASCULINO', 'NÃO', 'N', 'N', 'N', 'N', 'N', '2026-10-31', '09:30:22', 2),
  (23, 2, 'S', '2026-11-28', '1962-12-01', 'ADULTO',      'OTÁVIO RANGEL',             'AV. MARINGÁ, 455',            'CENTRO',           '87200-000', 'SARANDI',   'PR', 'CASADO',     '(44)3264-2323', '(  )    -    ',  '',                             'Pediu visita pastoral.', 'MASCULINO', 'SIM', 'N', 'N', 'N', 'N', 'N', '2026-11-28', '09:30:23', 2);

-- Solicitações feitas fora de uma visita (janela de solicitações de membros
-- e amigos): tipo 'M' = código de membro, 'V' = código de amigo; algumas já
-- atendidas (resposta 'S' com a data).
INSERT INTO visita_solicita (codigo, igreja, datamov, tipo, visita, amigo, solicitacao, observacao,
  resposta, dataresposta) VALUES
  (1, 1, '2026-10-06', 'M',  NULL,  4, 1, 'Pela saúde do neto.',                   'S', '2026-10-20'),
  (2, 1, '2026-10-06', 'M',  NULL,  4, 2, 'Pela saúde do neto.',                   'S', '2026-10-13'),
  (3, 1, '2026-11-03', 'M',  NULL, 22, 3, 'Quer se preparar para o batismo.',      'N', '0000-00-00'),
  (4, 1, '2026-11-10', 'V',  NULL, 15, 2, 'Mora sozinha; prefere à tarde.',        'N', '0000-00-00'),
  (5, 1, '2026-11-10', 'V',  NULL, 15, 5, 'Mora sozinha; prefere à tarde.',        'N', '0000-00-00'),
  (6, 1, '2026-11-24', 'V',  NULL,  8, 4, 'Estudo pelo celular, à noite.',         'N', '0000-00-00'),
  (7, 1, '2026-12-01', 'M',  NULL, 17, 6, 'Revistas para distribuir no trabalho.', 'S', '2026-12-05'),
  (8, 1, '2026-12-08', 'V',  NULL, 11, 1, 'Pelo emprego.',                         'N', '0000-00-00');

-- Visitas feitas pelo pastor ('P') e pelo ministério pessoal ('M').
INSERT INTO visitacaomp (codigo, igreja, datamov, tipo, codtipo, tipoquem, codquem, observacao) VALUES
  (1, 1, '2026-10-13', 'M',  4, 'P',  1, 'Visita com oração pela família.'),
  (2, 1, '2026-11-17', 'V', 15, 'M', 24, 'Levou a revista e marcou retorno.'),
  (3, 1, '2026-11-24', 'V',  8, 'M', 21, 'Combinou o estudo on-line.'),
  (4, 1, '2026-12-01', 'M', 16, 'P',  1, 'Membro inativo; mudou-se para Curitiba.'),
  (5, 2, '2026-12-02', 'V', 23, 'P', 26, 'Visita pastoral pedida na recepção.');

-- Visitas à igreja registradas pela recepção (primeira vez e retorno, algumas
-- de adventistas, algumas acompanhadas por um membro) e as solicitações feitas
-- nelas, uma por tipo marcado; algumas já atendidas.
INSERT INTO visita (codigo, igreja, datamov, amigo, pvez, adventista, solicitacao, observacoes, membro,
  dataid, horaid, id) VALUES
  ( 1, 1, '2026-09-06',  1, 'S', 'N', 'S', 'VIERAM COM A FAMÍLIA; MORAM PERTO.',  1, '2026-09-06', '10:01:00', 1),
  ( 2, 1, '2026-09-06',  2, 'S', 'N', 'N', '',  1, '2026-09-06', '10:02:00', 1),
  ( 3, 1, '2026-09-06',  3, 'S', 'N', 'N', '',  1, '2026-09-06', '10:03:00', 1),
  ( 4, 1, '2026-09-13',  4, 'S', 'N', 'S', 'PEDIU ORAÇÃO PELA SAÚDE.',  0, '2026-09-13', '10:04:00', 1),
  ( 5, 1, '2026-09-13',  5, 'S', 'S', 'N', 'ADVENTISTA DE LONDRINA; ESTUDA EM MARINGÁ.',  0, '2026-09-13', '10:05:00', 1),
  ( 6, 1, '2026-09-20',  6, 'S', 'N', 'S', 'DESEMPREGADO; PRECISA DE CESTA BÁSICA.', 12, '2026-09-20', '10:06:00', 1),
  ( 7, 1, '2026-09-20',  7, 'S', 'N', 'N', '', 12, '2026-09-20', '10:07:00', 1),
  ( 8, 1, '2026-09-27',  8, 'S', 'N', 'S', 'QUER ESTUDAR A BÍBLIA PELO CELULAR.', 21, '2026-09-27', '10:08:00', 1),
  ( 9, 1, '2026-10-03',  1, 'N', 'N', 'N', '',  0, '2026-10-03', '10:09:00', 1),
  (10, 1, '2026-10-04',  9, 'S', 'N', 'S', 'PERGUNTOU SOBRE O BATISMO.',  0, '2026-10-04', '10:10:00', 1),
  (11, 1, '2026-10-04', 10, 'S', 'S', 'N', 'ADVENTISTA DE SÃO PAULO, EM VISITA.',  5, '2026-10-04', '10:11:00', 1),
  (12, 1, '2026-10-11', 11, 'S', 'N', 'S', 'PELO EMPREGO.',  0, '2026-10-11', '10:12:00', 1),
  (13, 1, '2026-10-11', 12, 'S', 'N', 'N', '',  0, '2026-10-11', '10:13:00', 1),
  (14, 1, '2026-10-18', 13, 'S', 'N', 'S', 'MORA EM SARANDI.', 17, '2026-10-18', '10:14:00', 1),
  (15, 1, '2026-10-25', 14, 'S', 'S', 'N', 'ADVENTISTA DE MARIALVA.',  0, '2026-10-25', '10:15:00', 1),
  (16, 1, '2026-10-31',  4, 'N', 'N', 'N', '',  0, '2026-10-31', '10:16:00', 1),
  (17, 1, '2026-11-01', 15, 'S', 'N', 'S', 'MORA SOZINHA.',  0, '2026-11-01', '10:17:00', 1),
  (18, 1, '2026-11-08', 16, 'S', 'N', 'N', '', 22, '2026-11-08', '10:18:00', 1),
  (19, 1, '2026-11-14',  6, 'N', 'N', 'N', '', 12, '2026-11-14', '10:19:00', 1),
  (20, 1, '2026-11-15', 17, 'S', 'N', 'S', 'QUER REVISTAS PARA O TRABALHO.',  0, '2026-11-15', '10:20:00', 1),
  (21, 1, '2026-11-22', 18, 'S', 'S', 'N', '',  0, '2026-11-22', '10:21:00', 1),
  (22, 1, '2026-11-25',  8, 'N', 'N', 'S', 'CULTO DE ORAÇÃO DE QUARTA.', 21, '2026-11-25', '10:22:00', 1),
  (23, 1, '2026-11-28',  1, 'N', 'N', 'N', '',  0, '2026-11-28', '10:23:00', 1),
  (24, 1, '2026-12-05', 20, 'S', 'N', 'S', 'VEIO COM UMA AMIGA DA FACULDADE.',  0, '2026-12-05', '10:24:00', 1),
  (25, 1, '2026-12-05', 11, 'N', 'N', 'N', '',  0, '2026-12-05', '10:25:00', 1),
  (26, 1, '2026-12-06', 10, 'N', 'S', 'N', '',  5, '2026-12-06', '10:26:00', 1),
  (27, 1, '2026-12-09', 13, 'N', 'N', 'S', 'PELA FAMÍLIA.', 17, '2026-12-09', '10:27:00', 1),
  (28, 1, '2026-12-12',  5, 'N', 'S', 'N', '',  0, '2026-12-12', '10:28:00', 1),
  (29, 2, '2026-10-03', 21, 'S', 'N', 'S', '',  0, '2026-10-03', '10:29:00', 2),
  (30, 2, '2026-10-31', 22, 'S', 'N', 'N', '',  0, '2026-10-31', '10:30:00', 2),
  (31, 2, '2026-11-28', 23, 'S', 'N', 'S', 'PEDIU VISITA PASTORAL.',  0, '2026-11-28', '10:31:00', 2);

INSERT INTO visita_solicita (codigo, igreja, datamov, tipo, visita, amigo, solicitacao, observacao,
  resposta, dataresposta) VALUES
  ( 9, 1, '2026-09-06', 'V',  1,  1, 1, 'VIERAM COM A FAMÍLIA; MORAM PERTO.', 'S', '2026-09-20'),
  (10, 1, '2026-09-06', 'V',  1,  1, 2, 'VIERAM COM A FAMÍLIA; MORAM PERTO.', 'N', '0000-00-00'),
  (11, 1, '2026-09-13', 'V',  4,  4, 1, 'PEDIU ORAÇÃO PELA SAÚDE.', 'S', '2026-09-27'),
  (12, 1, '2026-09-20', 'V',  6,  6, 5, 'DESEMPREGADO; PRECISA DE CESTA BÁSICA.', 'N', '0000-00-00'),
  (13, 1, '2026-09-27', 'V',  8,  8, 4, 'QUER ESTUDAR A BÍBLIA PELO CELULAR.', 'S', '2026-10-10'),
  (14, 1, '2026-09-27', 'V',  8,  8, 6, 'QUER ESTUDAR A BÍBLIA PELO CELULAR.', 'N', '0000-00-00'),
  (15, 1, '2026-10-04', 'V', 10,  9, 3, 'PERGUNTOU SOBRE O BATISMO.', 'N', '0000-00-00'),
  (16, 1, '2026-10-11', 'V', 12, 11, 1, 'PELO EMPREGO.', 'N', '0000-00-00'),
  (17, 1, '2026-10-18', 'V', 14, 13, 2, 'MORA EM SARANDI.', 'N', '0000-00-00'),
  (18, 1, '2026-11-01', 'V', 17, 15, 2, 'MORA SOZINHA.', 'N', '0000-00-00'),
  (19, 1, '2026-11-01', 'V', 17, 15, 5, 'MORA SOZINHA.', 'S', '2026-11-12'),
  (20, 1, '2026-11-15', 'V', 20, 17, 6, 'QUER REVISTAS PARA O TRABALHO.', 'N', '0000-00-00'),
  (21, 1, '2026-11-25', 'V', 22,  8, 1, 'CULTO DE ORAÇÃO DE QUARTA.', 'N', '0000-00-00'),
  (22, 1, '2026-12-05', 'V', 24, 20, 3, 'VEIO COM UMA AMIGA DA FACULDADE.', 'N', '0000-00-00'),
  (23, 1, '2026-12-09', 'V', 27, 13, 1, 'PELA FAMÍLIA.', 'N', '0000-00-00'),
  (24, 2, '2026-10-03', 'V', 29, 21, 2, '', 'N', '0000-00-00'),
  (25, 2, '2026-11-28', 'V', 31, 23, 2, 'PEDIU VISITA PASTORAL.', 'S', '2026-12-02');

-- Prazos dos tipos (oração e ASA em 7 dias), o vencimento de cada solicitação
-- pela sua data, dois responsáveis dados pelo acompanhamento e o começo do
-- histórico de cada uma.
UPDATE solicitacao SET prazo = 7 WHERE codigo IN (1, 5);
UPDATE visita_solicita s
  LEFT JOIN solicitacao t ON t.codigo = s.solicitacao
   SET s.vencimento = s.datamov + INTERVAL COALESCE(t.prazo, 14) DAY;
UPDATE visita_solicita SET responsavel = 21 WHERE codigo IN (6, 22);
UPDATE visita_solicita SET responsavel = 1 WHERE codigo = 4;
INSERT INTO solicita_historico (igreja, solicita, evento, resposta, dataresposta, observacao, responsavel,
  dataid, horaid, id)
SELECT s.igreja, s.codigo, 'ABERTA', 'N', '0000-00-00', s.observacao, 0, s.datamov, '10:00:00', 1
  FROM visita_solicita s ORDER BY s.codigo;
INSERT INTO solicita_historico (igreja, solicita, evento, resposta, dataresposta, observacao, responsavel,
  dataid, horaid, id)
SELECT s.igreja, s.codigo, 'ATRIBUÍDA', 'N', '0000-00-00', s.observacao, s.responsavel, s.datamov + INTERVAL 1 DAY,
       '09:00:00', 1
  FROM visita_solicita s WHERE s.responsavel <> 0 ORDER BY s.codigo;
INSERT INTO solicita_historico (igreja, solicita, evento, resposta, dataresposta, observacao, responsavel,
  dataid, horaid, id)
SELECT s.igreja, s.codigo, 'RESPONDIDA', 'S', s.dataresposta, s.observacao, s.responsavel, s.dataresposta,
       '18:00:00', 1
  FROM visita_solicita s WHERE s.resposta = 'S' ORDER BY s.codigo;

-- Os sinais dos amigos seguem as visitas: visitante enquanto alguma visita o
-- nomeia, interessado enquanto alguma delas pediu algo.
UPDATE amigo SET
  visitante = IF(EXISTS (SELECT 1 FROM visita v WHERE v.amigo = amigo.codigo), 'S', 'N'),
  interessado = IF(EXISTS (SELECT 1 FROM visita v WHERE v.amigo = amigo.codigo AND v.solicitacao = 'S'), 'S', 'N');

-- ---------------------------------------------------------------------------
-- Calendário de sábados (2025 a 2028)
-- ---------------------------------------------------------------------------
INSERT INTO sabado (codigo, datamov) VALUES
  (1, '2025-01-04'),
  (2, '2025-01-11'),
  (3, '2025-01-18'),
  (4, '2025-01-25'),
  (5, '2025-02-01'),
  (6, '2025-02-08'),
  (7, '2025-02-15'),
  (8, '2025-02-22'),
  (9, '2025-03-01'),
  (10, '2025-03-08'),
  (11, '2025-03-15'),
  (12, '2025-03-22'),
  (13, '2025-03-29'),
  (14, '2025-04-05'),
  (15, '2025-04-12'),
  (16, '2025-04-19'),
  (17, '2025-04-26'),
  (18, '2025-05-03'),
  (19, '2025-05-10'),
  (20, '2025-05-17'),
  (21, '2025-05-24'),
  (22, '2025-05-31'),
  (23, '2025-06-07'),
  (24, '2025-06-14'),
  (25, '2025-06-21'),
  (26, '2025-06-28'),
  (27, '2025-07-05'),
  (28, '2025-07-12'),
  (29, '2025-07-19'),
  (30, '2025-07-26'),
  (31, '2025-08-02'),
  (32, '2025-08-09'),
  (33, '2025-08-16'),
  (34, '2025-08-23'),
  (35, '2025-08-30'),
  (36, '2025-09-06'),
  (37, '2025-09-13'),
  (38, '2025-09-20'),
  (39, '2025-09-27'),
  (40, '2025-10-04'),
  (41, '2025-10-11'),
  (42, '2025-10-18'),
  (43, '2025-10-25'),
  (44, '2025-11-01'),
  (45, '2025-11-08'),
  (46, '2025-11-15'),
  (47, '2025-11-22'),
  (48, '2025-11-29'),
  (49, '2025-12-06'),
  (50, '2025-12-13'),
  (51, '2025-12-20'),
  (52, '2025-12-27'),
  (53, '2026-01-03'),
  (54, '2026-01-10'),
  (55, '2026-01-17'),
  (56, '2026-01-24'),
  (57, '2026-01-31'),
  (58, '2026-02-07'),
  (59, '2026-02-14'),
  (60, '2026-02-21'),
  (61, '2026-02-28'),
  (62, '2026-03-07'),
  (63, '2026-03-14'),
  (64, '2026-03-21'),
  (65, '2026-03-28'),
  (66, '2026-04-04'),
  (67, '2026-04-11'),
  (68, '2026-04-18'),
  (69, '2026-04-25'),
  (70, '2026-05-02'),
  (71, '2026-05-09'),
  (72, '2026-05-16'),
  (73, '2026-05-23'),
  (74, '2026-05-30'),
  (75, '2026-06-06'),
  (76, '2026-06-13'),
  (77, '2026-06-20'),
  (78, '2026-06-27'),
  (79, '2026-07-04'),
  (80, '2026-07-11'),
  (81, '2026-07-18'),
  (82, '2026-07-25'),
  (83, '2026-08-01'),
  (84, '2026-08-08'),
  (85, '2026-08-15'),
  (86, '2026-08-22'),
  (87, '2026-08-29'),
  (88, '2026-09-05'),
  (89, '2026-09-12'),
  (90, '2026-09-19'),
  (91, '2026-09-26'),
  (92, '2026-10-03'),
  (93, '2026-10-10'),
  (94, '2026-10-17'),
  (95, '2026-10-24'),
  (96, '2026-10-31'),
  (97, '2026-11-07'),
  (98, '2026-11-14'),
  (99, '2026-11-21'),
  (100, '2026-11-28'),
  (101, '2026-12-05'),
  (102, '2026-12-12'),
  (103, '2026-12-19'),
  (104, '2026-12-26'),
  (105, '2027-01-02'),
  (106, '2027-01-09'),
  (107, '2027-01-16'),
  (108, '2027-01-23'),
  (109, '2027-01-30'),
  (110, '2027-02-06'),
  (111, '2027-02-13'),
  (112, '2027-02-20'),
  (113, '2027-02-27'),
  (114, '2027-03-06'),
  (115, '2027-03-13'),
  (116, '2027-03-20'),
  (117, '2027-03-27'),
  (118, '2027-04-03'),
  (119, '2027-04-10'),
  (120, '2027-04-17'),
  (121, '2027-04-24'),
  (122, '2027-05-01'),
  (123, '2027-05-08'),
  (124, '2027-05-15'),
  (125, '2027-05-22'),
  (126, '2027-05-29'),
  (127, '2027-06-05'),
  (128, '2027-06-12'),
  (129, '2027-06-19'),
  (130, '2027-06-26'),
  (131, '2027-07-03'),
  (132, '2027-07-10'),
  (133, '2027-07-17'),
  (134, '2027-07-24'),
  (135, '2027-07-31'),
  (136, '2027-08-07'),
  (137, '2027-08-14'),
  (138, '2027-08-21'),
  (139, '2027-08-28'),
  (140, '2027-09-04'),
  (141, '2027-09-11'),
  (142, '2027-09-18'),
  (143, '2027-09-25'),
  (144, '2027-10-02'),
  (145, '2027-10-09'),
  (146, '2027-10-16'),
  (147, '2027-10-23'),
  (148, '2027-10-30'),
  (149, '2027-11-06'),
  (150, '2027-11-13'),
  (151, '2027-11-20'),
  (152, '2027-11-27'),
  (153, '2027-12-04'),
  (154, '2027-12-11'),
  (155, '2027-12-18'),
  (156, '2027-12-25'),
  (157, '2028-01-01'),
  (158, '2028-01-08'),
  (159, '2028-01-15'),
  (160, '2028-01-22'),
  (161, '2028-01-29'),
  (162, '2028-02-05'),
  (163, '2028-02-12'),
  (164, '2028-02-19'),
  (165, '2028-02-26'),
  (166, '2028-03-04'),
  (167, '2028-03-11'),
  (168, '2028-03-18'),
  (169, '2028-03-25'),
  (170, '2028-04-01'),
  (171, '2028-04-08'),
  (172, '2028-04-15'),
  (173, '2028-04-22'),
  (174, '2028-04-29'),
  (175, '2028-05-06'),
  (176, '2028-05-13'),
  (177, '2028-05-20'),
  (178, '2028-05-27'),
  (179, '2028-06-03'),
  (180, '2028-06-10'),
  (181, '2028-06-17'),
  (182, '2028-06-24'),
  (183, '2028-07-01'),
  (184, '2028-07-08'),
  (185, '2028-07-15'),
  (186, '2028-07-22'),
  (187, '2028-07-29'),
  (188, '2028-08-05'),
  (189, '2028-08-12'),
  (190, '2028-08-19'),
  (191, '2028-08-26'),
  (192, '2028-09-02'),
  (193, '2028-09-09'),
  (194, '2028-09-16'),
  (195, '2028-09-23'),
  (196, '2028-09-30'),
  (197, '2028-10-07'),
  (198, '2028-10-14'),
  (199, '2028-10-21'),
  (200, '2028-10-28'),
  (201, '2028-11-04'),
  (202, '2028-11-11'),
  (203, '2028-11-18'),
  (204, '2028-11-25'),
  (205, '2028-12-02'),
  (206, '2028-12-09'),
  (207, '2028-12-16'),
  (208, '2028-12-23'),
  (209, '2028-12-30');

-- ---------------------------------------------------------------------------
-- Escola Sabatina: sábados abertos do trimestre ativo
-- O 4º trimestre de 2026 tem os sábados 01 a 04 abertos na igreja 1 e 01 a 03
-- na igreja 2, cada um com o cabeçalho e as contagens de cada classe ativa e
-- uma linha de presença por aluno ativo. A maior parte dos alunos está
-- presente ('P'); as faltas ('F') trazem o contato feito ('S') ou não ('N').
-- p01 é o número de presentes e numalunos o de alunos da lista; as classes
-- adultas têm contagens das outras perguntas para o resumo de apontamentos.
-- ---------------------------------------------------------------------------
INSERT INTO chamada_es (codigo, datamov, sabado, classe, recados, trimestre, igreja) VALUES
  (1, '2026-10-03', '01', 2, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (2, '2026-10-03', '01', 3, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (3, '2026-10-03', '01', 4, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (4, '2026-10-03', '01', 5, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (5, '2026-10-03', '01', 7, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (6, '2026-10-03', '01', 8, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (7, '2026-10-03', '01', 9, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (8, '2026-10-03', '01', 10, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (9, '2026-10-10', '02', 2, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (10, '2026-10-10', '02', 3, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (11, '2026-10-10', '02', 4, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (12, '2026-10-10', '02', 5, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (13, '2026-10-10', '02', 7, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (14, '2026-10-10', '02', 8, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (15, '2026-10-10', '02', 9, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (16, '2026-10-10', '02', 10, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (17, '2026-10-17', '03', 2, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (18, '2026-10-17', '03', 3, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (19, '2026-10-17', '03', 4, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (20, '2026-10-17', '03', 5, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (21, '2026-10-17', '03', 7, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (22, '2026-10-17', '03', 8, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (23, '2026-10-17', '03', 9, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (24, '2026-10-17', '03', 10, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (25, '2026-10-24', '04', 2, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (26, '2026-10-24', '04', 3, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (27, '2026-10-24', '04', 4, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (28, '2026-10-24', '04', 5, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (29, '2026-10-24', '04', 7, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (30, '2026-10-24', '04', 8, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (31, '2026-10-24', '04', 9, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (32, '2026-10-24', '04', 10, 'Feliz Sábado! Ensaio do coral às 16h.', 2, 1),
  (33, '2026-10-03', '01', 6, 'Feliz Sábado!', 3, 2),
  (34, '2026-10-10', '02', 6, 'Feliz Sábado!', 3, 2),
  (35, '2026-10-17', '03', 6, 'Feliz Sábado!', 3, 2);

INSERT INTO chamada_aponta (codigo, chamada, datamov, sabado, classe, trimestre, igreja,
  p01, p02, p03, p04, p05, p06, numalunos) VALUES
  (1, 1, '2026-10-03', '01', 2, 2, 1, 5, 4, 0, 2, 1, 4, 6),
  (2, 2, '2026-10-03', '01', 3, 2, 1, 4, 3, 1, 3, 1, 0, 5),
  (3, 3, '2026-10-03', '01', 4, 2, 1, 4, 3, 2, 0, 1, 1, 4),
  (4, 4, '2026-10-03', '01', 5, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 2),
  (5, 5, '2026-10-03', '01', 7, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, 0),
  (6, 6, '2026-10-03', '01', 8, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (7, 7, '2026-10-03', '01', 9, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (8, 8, '2026-10-03', '01', 10, 2, 1, 2, NULL, NULL, NULL, NULL, NULL, 2),
  (9, 9, '2026-10-10', '02', 2, 2, 1, 4, 3, 1, 0, 0, 1, 6),
  (10, 10, '2026-10-10', '02', 3, 2, 1, 5, 4, 2, 2, 0, 2, 5),
  (11, 11, '2026-10-10', '02', 4, 2, 1, 3, 2, 0, 0, 0, 3, 4),
  (12, 12, '2026-10-10', '02', 5, 2, 1, 2, NULL, NULL, NULL, NULL, NULL, 2),
  (13, 13, '2026-10-10', '02', 7, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, 0),
  (14, 14, '2026-10-10', '02', 8, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (15, 15, '2026-10-10', '02', 9, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (16, 16, '2026-10-10', '02', 10, 2, 1, 2, NULL, NULL, NULL, NULL, NULL, 2),
  (17, 17, '2026-10-17', '03', 2, 2, 1, 5, 4, 2, 2, 1, 3, 6),
  (18, 18, '2026-10-17', '03', 3, 2, 1, 5, 4, 0, 1, 1, 4, 5),
  (19, 19, '2026-10-17', '03', 4, 2, 1, 3, 2, 1, 0, 1, 0, 4),
  (20, 20, '2026-10-17', '03', 5, 2, 1, 2, NULL, NULL, NULL, NULL, NULL, 2),
  (21, 21, '2026-10-17', '03', 7, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, 0),
  (22, 22, '2026-10-17', '03', 8, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (23, 23, '2026-10-17', '03', 9, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (24, 24, '2026-10-17', '03', 10, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 2),
  (25, 25, '2026-10-24', '04', 2, 2, 1, 4, 3, 0, 0, 0, 0, 6),
  (26, 26, '2026-10-24', '04', 3, 2, 1, 4, 3, 1, 0, 0, 1, 5),
  (27, 27, '2026-10-24', '04', 4, 2, 1, 4, 3, 2, 0, 0, 2, 4),
  (28, 28, '2026-10-24', '04', 5, 2, 1, 2, NULL, NULL, NULL, NULL, NULL, 2),
  (29, 29, '2026-10-24', '04', 7, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, 0),
  (30, 30, '2026-10-24', '04', 8, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (31, 31, '2026-10-24', '04', 9, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, 1),
  (32, 32, '2026-10-24', '04', 10, 2, 1, 2, NULL, NULL, NULL, NULL, NULL, 2),
  (33, 33, '2026-10-03', '01', 6, 3, 2, 2, 1, 1, 2, 1, 3, 3),
  (34, 34, '2026-10-10', '02', 6, 3, 2, 2, 1, 2, 0, 0, 0, 3),
  (35, 35, '2026-10-17', '03', 6, 3, 2, 3, 2, 0, 2, 1, 2, 3);

INSERT INTO lista_es (codigo, dtchama, sabado, aluno, presenca, contato, chamada, classe, trimestre, igreja) VALUES
  (1, '2026-10-03', '01', 1, 'P', 'N', 1, 2, 2, 1),
  (2, '2026-10-03', '01', 2, 'P', 'N', 1, 2, 2, 1),
  (3, '2026-10-03', '01', 9, 'P', 'N', 1, 2, 2, 1),
  (4, '2026-10-03', '01', 10, 'P', 'N', 1, 2, 2, 1),
  (5, '2026-10-03', '01', 18, 'F', 'N', 1, 2, 2, 1),
  (6, '2026-10-03', '01', 24, 'P', 'N', 1, 2, 2, 1),
  (7, '2026-10-03', '01', 4, 'P', 'N', 2, 3, 2, 1),
  (8, '2026-10-03', '01', 5, 'F', 'N', 2, 3, 2, 1),
  (9, '2026-10-03', '01', 6, 'P', 'N', 2, 3, 2, 1),
  (10, '2026-10-03', '01', 15, 'P', 'N', 2, 3, 2, 1),
  (11, '2026-10-03', '01', 21, 'P', 'N', 2, 3, 2, 1),
  (12, '2026-10-03', '01', 7, 'P', 'N', 3, 4, 2, 1),
  (13, '2026-10-03', '01', 8, 'P', 'N', 3, 4, 2, 1),
  (14, '2026-10-03', '01', 12, 'P', 'N', 3, 4, 2, 1),
  (15, '2026-10-03', '01', 13, 'P', 'N', 3, 4, 2, 1),
  (16, '2026-10-03', '01', 3, 'P', 'N', 4, 5, 2, 1),
  (17, '2026-10-03', '01', 19, 'F', 'S', 4, 5, 2, 1),
  (18, '2026-10-03', '01', 25, 'P', 'N', 6, 8, 2, 1),
  (19, '2026-10-03', '01', 23, 'P', 'N', 7, 9, 2, 1),
  (20, '2026-10-03', '01', 11, 'P', 'N', 8, 10, 2, 1),
  (21, '2026-10-03', '01', 14, 'P', 'N', 8, 10, 2, 1),
  (22, '2026-10-10', '02', 1, 'P', 'N', 9, 2, 2, 1),
  (23, '2026-10-10', '02', 2, 'P', 'N', 9, 2, 2, 1),
  (24, '2026-10-10', '02', 9, 'F', 'S', 9, 2, 2, 1),
  (25, '2026-10-10', '02', 10, 'F', 'N', 9, 2, 2, 1),
  (26, '2026-10-10', '02', 18, 'P', 'N', 9, 2, 2, 1),
  (27, '2026-10-10', '02', 24, 'P', 'N', 9, 2, 2, 1),
  (28, '2026-10-10', '02', 4, 'P', 'N', 10, 3, 2, 1),
  (29, '2026-10-10', '02', 5, 'P', 'N', 10, 3, 2, 1),
  (30, '2026-10-10', '02', 6, 'P', 'N', 10, 3, 2, 1),
  (31, '2026-10-10', '02', 15, 'P', 'N', 10, 3, 2, 1),
  (32, '2026-10-10', '02', 21, 'P', 'N', 10, 3, 2, 1),
  (33, '2026-10-10', '02', 7, 'P', 'N', 11, 4, 2, 1),
  (34, '2026-10-10', '02', 8, 'P', 'N', 11, 4, 2, 1),
  (35, '2026-10-10', '02', 12, 'P', 'N', 11, 4, 2, 1),
  (36, '2026-10-10', '02', 13, 'F', 'N', 11, 4, 2, 1),
  (37, '2026-10-10', '02', 3, 'P', 'N', 12, 5, 2, 1),
  (38, '2026-10-10', '02', 19, 'P', 'N', 12, 5, 2, 1),
  (39, '2026-10-10', '02', 25, 'P', 'N', 14, 8, 2, 1),
  (40, '2026-10-10', '02', 23, 'P', 'N', 15, 9, 2, 1),
  (41, '2026-10-10', '02', 11, 'P', 'N', 16, 10, 2, 1),
  (42, '2026-10-10', '02', 14, 'P', 'N', 16, 10, 2, 1),
  (43, '2026-10-17', '03', 1, 'P', 'N', 17, 2, 2, 1),
  (44, '2026-10-17', '03', 2, 'P', 'N', 17, 2, 2, 1),
  (45, '2026-10-17', '03', 9, 'P', 'N', 17, 2, 2, 1),
  (46, '2026-10-17', '03', 10, 'P', 'N', 17, 2, 2, 1),
  (47, '2026-10-17', '03', 18, 'F', 'S', 17, 2, 2, 1),
  (48, '2026-10-17', '03', 24, 'P', 'N', 17, 2, 2, 1),
  (49, '2026-10-17', '03', 4, 'P', 'N', 18, 3, 2, 1),
  (50, '2026-10-17', '03', 5, 'P', 'N', 18, 3, 2, 1),
  (51, '2026-10-17', '03', 6, 'P', 'N', 18, 3, 2, 1),
  (52, '2026-10-17', '03', 15, 'P', 'N', 18, 3, 2, 1),
  (53, '2026-10-17', '03', 21, 'P', 'N', 18, 3, 2, 1),
  (54, '2026-10-17', '03', 7, 'P', 'N', 19, 4, 2, 1),
  (55, '2026-10-17', '03', 8, 'P', 'N', 19, 4, 2, 1),
  (56, '2026-10-17', '03', 12, 'P', 'N', 19, 4, 2, 1),
  (57, '2026-10-17', '03', 13, 'F', 'N', 19, 4, 2, 1),
  (58, '2026-10-17', '03', 3, 'P', 'N', 20, 5, 2, 1),
  (59, '2026-10-17', '03', 19, 'P', 'N', 20, 5, 2, 1),
  (60, '2026-10-17', '03', 25, 'P', 'N', 22, 8, 2, 1),
  (61, '2026-10-17', '03', 23, 'P', 'N', 23, 9, 2, 1),
  (62, '2026-10-17', '03', 11, 'P', 'N', 24, 10, 2, 1),
  (63, '2026-10-17', '03', 14, 'F', 'N', 24, 10, 2, 1),
  (64, '2026-10-24', '04', 1, 'P', 'N', 25, 2, 2, 1),
  (65, '2026-10-24', '04', 2, 'F', 'S', 25, 2, 2, 1),
  (66, '2026-10-24', '04', 9, 'P', 'N', 25, 2, 2, 1),
  (67, '2026-10-24', '04', 10, 'P', 'N', 25, 2, 2, 1),
  (68, '2026-10-24', '04', 18, 'P', 'N', 25, 2, 2, 1),
  (69, '2026-10-24', '04', 24, 'F', 'N', 25, 2, 2, 1),
  (70, '2026-10-24', '04', 4, 'P', 'N', 26, 3, 2, 1),
  (71, '2026-10-24', '04', 5, 'P', 'N', 26, 3, 2, 1),
  (72, '2026-10-24', '04', 6, 'P', 'N', 26, 3, 2, 1),
  (73, '2026-10-24', '04', 15, 'P', 'N', 26, 3, 2, 1),
  (74, '2026-10-24', '04', 21, 'F', 'S', 26, 3, 2, 1),
  (75, '2026-10-24', '04', 7, 'P', 'N', 27, 4, 2, 1),
  (76, '2026-10-24', '04', 8, 'P', 'N', 27, 4, 2, 1),
  (77, '2026-10-24', '04', 12, 'P', 'N', 27, 4, 2, 1),
  (78, '2026-10-24', '04', 13, 'P', 'N', 27, 4, 2, 1),
  (79, '2026-10-24', '04', 3, 'P', 'N', 28, 5, 2, 1),
  (80, '2026-10-24', '04', 19, 'P', 'N', 28, 5, 2, 1),
  (81, '2026-10-24', '04', 25, 'P', 'N', 30, 8, 2, 1),
  (82, '2026-10-24', '04', 23, 'P', 'N', 31, 9, 2, 1),
  (83, '2026-10-24', '04', 11, 'P', 'N', 32, 10, 2, 1),
  (84, '2026-10-24', '04', 14, 'P', 'N', 32, 10, 2, 1),
  (85, '2026-10-03', '01', 26, 'P', 'N', 33, 6, 3, 2),
  (86, '2026-10-03', '01', 27, 'P', 'N', 33, 6, 3, 2),
  (87, '2026-10-03', '01', 28, 'F', 'S', 33, 6, 3, 2),
  (88, '2026-10-10', '02', 26, 'P', 'N', 34, 6, 3, 2),
  (89, '2026-10-10', '02', 27, 'F', 'N', 34, 6, 3, 2),
  (90, '2026-10-10', '02', 28, 'P', 'N', 34, 6, 3, 2),
  (91, '2026-10-17', '03', 26, 'P', 'N', 35, 6, 3, 2),
  (92, '2026-10-17', '03', 27, 'P', 'N', 35, 6, 3, 2),
  (93, '2026-10-17', '03', 28, 'P', 'N', 35, 6, 3, 2);

-- ---------------------------------------------------------------------------
-- Escola Sabatina: chamada e apontamentos da janela de chamada, sábados de
-- 19/09/2026 a 05/12/2026 (os dois últimos do 3º trimestre e os dez primeiros
-- do 4º; o de 12/12/2026 fica para marcar)
-- ---------------------------------------------------------------------------
INSERT INTO chamada (aluno, dtchamada, presenca, sincro)
SELECT m.codigo, s.dt,
       CASE WHEN MOD(m.codigo + DAYOFYEAR(s.dt), 5) = 0 THEN 'F'
            WHEN MOD(m.codigo + DAYOFYEAR(s.dt), 7) = 0 THEN 'J'
            ELSE 'P' END, 'N'
  FROM membro m,
       (SELECT DATE_ADD('2026-09-19', INTERVAL 7 * n.k DAY) AS dt
          FROM (SELECT 0 k UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5
                UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9 UNION SELECT 10 UNION SELECT 11) n) s
 WHERE m.igreja = 1 AND m.ativo = 'S' AND m.classe > 1;

INSERT INTO apontamentos (codclasse, dtchamada, p01, p02, p03, p04, p05, p06, p07, p08, p09, p10, sincro)
SELECT c.codigo, s.dt, MOD(c.codigo + s.k, 3) + 1, MOD(c.codigo * s.k, 2), MOD(s.k, 2),
       '0', '0', '0', '0', '0', '0', '0', 'N'
  FROM classe c,
       (SELECT n.k, DATE_ADD('2026-09-19', INTERVAL 7 * n.k DAY) AS dt
          FROM (SELECT 0 k UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5
                UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9 UNION SELECT 10 UNION SELECT 11) n) s
 WHERE c.igreja = 1 AND c.ativo = 'S' AND c.codigo IN (2, 3, 4);

-- As chamadas gravadas desses sábados: todas as classes ativas da igreja 1,
-- menos a de JOVENS em 05/12/2026, que ficou pendente.
INSERT INTO chamada_gravada (igreja, classe, dtchamada, usuario, momento)
SELECT 1, c.codigo, s.dt, 1, CONCAT(s.dt, ' 12:00:00')
  FROM classe c,
       (SELECT DATE_ADD('2026-09-19', INTERVAL 7 * n.k DAY) AS dt
          FROM (SELECT 0 k UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5
                UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9 UNION SELECT 10 UNION SELECT 11) n) s
 WHERE c.igreja = 1 AND c.ativo = 'S' AND c.codigo > 1 AND NOT (c.codigo = 5 AND s.dt = '2026-12-05');

-- ---------------------------------------------------------------------------
-- Pequenos grupos e classes bíblicas: com o PG ESPERANÇA acima, três grupos
-- e duas classes da igreja 1 e um grupo da igreja 2. A amiga ADRIANA (1) está
-- em dois grupos. As marcas pg e classe de membros e amigos seguem os
-- participantes.
-- ---------------------------------------------------------------------------
INSERT INTO pequenogrupo (codigo, ativo, datainicio, igreja, membro, descricao, endereco, descricaodia,
  dom, seg, ter, qua, qui, sex, sab, horario, observacoes, numpessoas, dataid, horaid, id) VALUES
  (2, 'S', '2026-05-05', 1,  5, 'LUZ DO VALE',     'RUA ARARUNA, 90 - JARDIM ALVORADA',       'Terça Sexta',
   '0', '0', '1', '0', '0', '1', '0', '20:00 - 21:30', 'Lanche na primeira sexta do mês.', 3, '2026-05-05', '20:15:02', 1),
  (3, 'S', '2026-08-01', 1, 21, 'JARDIM ALVORADA', 'AV. MORANGUEIRA, 1500 - JARDIM ALVORADA', 'Sábado',
   '0', '0', '0', '0', '0', '0', '1', '16:00 - 17:30', '', 3, '2026-08-01', '17:40:03', 1),
  (4, 'S', '2026-04-09', 2, 26, 'VIDA NOVA',       'RUA DAS FLORES, 12',                      'Quinta',
   '0', '0', '0', '0', '1', '0', '0', '19:00 - 20:30', '', 2, '2026-04-09', '21:00:04', 1);

INSERT INTO participa_pg (codigo, pequenogrupo, tipo, codtipo) VALUES
  ( 5, 2, 'M',  5), ( 6, 2, 'A',  1), ( 7, 2, 'A',  5),
  ( 8, 3, 'M', 22), ( 9, 3, 'A',  4), (10, 3, 'A',  1),
  (11, 4, 'M', 27), (12, 4, 'A', 21);

INSERT INTO classebiblica (codigo, ativo, datainicio, igreja, membro, descricao, endereco, descricaodia,
  dom, seg, ter, qua, qui, sex, sab, horario, observacoes, numpessoas, dataid, horaid, id) VALUES
  (1, 'S', '2026-02-02', 1, 15, 'DANIEL E APOCALIPSE', 'SALA 2 DA IGREJA',            'Segunda',
   '0', '1', '0', '0', '0', '0', '0', '20:00 - 21:00', 'Material: curso Esperança.', 3, '2026-02-02', '21:05:01', 1),
  (2, 'S', '2026-06-07', 1, 24, 'ESTUDOS EM FAMÍLIA',  'RUA CAMBÉ, 51 - VILA OPERÁRIA', 'Domingo',
   '1', '0', '0', '0', '0', '0', '0', '09:00 - 10:00', '', 2, '2026-06-07', '10:30:02', 1);

INSERT INTO participa_cb (codigo, classebiblica, tipo, codtipo) VALUES
  (1, 1, 'A',  8), (2, 1, 'A',  6), (3, 1, 'M', 24),
  (4, 2, 'A', 13), (5, 2, 'A', 14);

UPDATE membro SET pg='SIM' WHERE codigo IN (5, 22, 27);
UPDATE amigo SET pg='S' WHERE codigo IN (1, 4, 5, 21);
UPDATE amigo SET classe='S' WHERE codigo IN (6, 8, 13, 14);
-- Ministério pessoal: instrutores bíblicos, duplas missionárias e estudos.
-- Igreja 1: seis instrutores (1, 5, 12, 15, 21, 24); a dupla 1 tem suplente,
-- a 3 está inativa. Igreja 2: dois instrutores e uma dupla. Os batizados
-- recentes (9, 10, 19 na igreja 1; 28 na igreja 2) aparecem na conservação.
-- ---------------------------------------------------------------------------
UPDATE membro SET instrutor='SIM' WHERE codigo IN (5, 12, 26, 27);

INSERT INTO dupla (codigo, ativo, igreja, datacad, disponivel, descricao, instrutor1, instrutor2, instrutor3,
  op1, op2, op3, op4, op5, descricaoop, observacoes, dom, seg, ter, qua, qui, sex, sab,
  d01m, d02m, d03m, d04m, d05m, d06m, d07m, d01t, d02t, d03t, d04t, d05t, d06t, d07t,
  d01n, d02n, d03n, d04n, d05n, d06n, d07n, dataid, horaid, id) VALUES
  (1, 'S', 1, '2026-03-07', '| Dom - M  N | Qua - T', 'JOSÉ PEREIRA - CLÁUDIA COSTA - DANIEL LIMA', 1, 15, '24',
   '1', '1', '0', '0', '0', 'Estudo - Visitação', 'Atende a Zona 07 e o Jardim Alvorada.',
   'S', 'N', 'N', 'S', 'N', 'N', 'N',  'S', 'N', 'N', 'N', 'N', 'N', 'N',  'N', 'N', 'N', 'S', 'N', 'N', 'N',
   'S', 'N', 'N', 'N', 'N', 'N', 'N', '2026-03-07', '19:00:01', 1),
  (2, 'S', 1, '2026-04-11', '| Ter - N | Sáb - T', 'ROSÂNGELA RODRIGUES - PAULO SOUZA', 21, 5, '',
   '1', '0', '1', '0', '0', 'Estudo - Literatura', '',
   'N', 'N', 'S', 'N', 'N', 'N', 'S',  'N', 'N', 'N', 'N', 'N', 'N', 'N',  'N', 'N', 'N', 'N', 'N', 'N', 'S',
   'N', 'N', 'S', 'N', 'N', 'N', 'N', '2026-04-11', '19:00:02', 1),
  (3, 'N', 1, '2025-08-02', '| Seg - M', 'RAIMUNDO SANTOS - DANIEL LIMA', 12, 24, '',
   '0', '0', '0', '1', '0', 'Membros', 'Desfeita em 2026.',
   'N', 'S', 'N', 'N', 'N', 'N', 'N',  'N', 'S', 'N', 'N', 'N', 'N', 'N',  'N', 'N', 'N', 'N', 'N', 'N', 'N',
   'N', 'N', 'N', 'N', 'N', 'N', 'N', '2025-08-02', '19:00:03', 1),
  (4, 'S', 2, '2026-05-02', '| Sex - N', 'PEDRO ALVES - LUCIANA ALVES', 26, 27, '',
   '1', '1', '0', '0', '0', 'Estudo - Visitação', '',
   'N', 'N', 'N', 'N', 'N', 'S', 'N',  'N', 'N', 'N', 'N', 'N', 'N', 'N',  'N', 'N', 'N', 'N', 'N', 'N', 'N',
   'N', 'N', 'N', 'N', 'N', 'S', 'N', '2026-05-02', '19:00:04', 2);

INSERT INTO estudo (codigo, ativo, igreja, datainicio, amigo, dupla, estudo, licao, datavisita, observacoes,
  dataid, horaid, id) VALUES
  (1, 'S', 1, '2026-09-20', 6,  1, 1, '7',  '2026-12-06', 'Estuda com a esposa aos domingos.', '2026-09-20', '20:00:01', 1),
  (2, 'S', 1, '2026-10-11', 11, 1, 2, '4',  '2026-12-02', '',                                  '2026-10-11', '20:00:02', 1),
  (3, 'N', 1, '2026-06-14', 19, 1, 1, '2',  '2026-07-05', 'Parou em julho.',                   '2026-06-14', '20:00:03', 1),
  (4, 'S', 1, '2026-11-07', 8,  2, 1, '3',  '2026-12-05', '',                                  '2026-11-07', '20:00:04', 1),
  (5, 'S', 1, '2026-11-21', 17, 2, 2, '0',  '0000-00-00', 'Primeira visita marcada.',          '2026-11-21', '20:00:05', 1),
  (6, 'S', 2, '2026-10-04', 21, 4, 6, '5',  '2026-12-04', '',                                  '2026-10-04', '20:00:06', 2);
