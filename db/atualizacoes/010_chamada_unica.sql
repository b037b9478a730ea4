-- A chamada guarda uma marca por aluno e sábado e uma linha de respostas por
-- classe e sábado. Duas estações gravando a mesma classe ao mesmo tempo
-- chegavam a incluir a mesma linha duas vezes; a janela lia uma delas e os
-- relatórios somavam as duas. Das repetidas fica a gravada por último (o
-- maior código) e as chaves passam a recusar uma segunda.
DELETE c FROM chamada c
  JOIN chamada d ON d.aluno = c.aluno AND d.dtchamada = c.dtchamada AND d.codigo > c.codigo;

DELETE a FROM apontamentos a
  JOIN apontamentos b ON b.codclasse = a.codclasse AND b.dtchamada = a.dtchamada AND b.codigo > a.codigo;

ALTER TABLE chamada DROP KEY ix_chamada_aluno, ADD UNIQUE KEY ux_chamada_aluno (aluno, dtchamada);

ALTER TABLE apontamentos DROP KEY ix_apontamentos_classe,
  ADD UNIQUE KEY ux_apontamentos_classe (codclasse, dtchamada);
