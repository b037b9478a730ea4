-- As presenças de uma igreja num sábado (a contagem do estorno do sábado) eram
-- lidas pelo índice da data, com as linhas de todas as igrejas daquele dia:
-- num banco de muitas igrejas, dezenas de milhares de linhas para achar as
-- poucas centenas da igreja. O índice da igreja passa a levar a data.
ALTER TABLE lista_es
  DROP INDEX ix_lista_es_igreja,
  ADD KEY ix_lista_es_igreja_data (igreja, dtchama);
