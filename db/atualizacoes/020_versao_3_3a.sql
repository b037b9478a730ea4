-- Último passo desta versão: o banco passa a pedir o programa 3.3a. As
-- estações com o programa anterior avisam que há uma versão nova e não entram;
-- atualize o banco e, em seguida, o pacote de cada estação.
UPDATE configura SET versao = 'v33a', versaoescrita = '3.3a' WHERE codigo = 1;
