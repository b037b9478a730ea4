-- Um login identifica um usuário em todas as igrejas do banco: a entrada
-- procura o usuário só pelo nome. Dois usuários com o mesmo login (duas
-- estações gravando ao mesmo tempo passavam pela conferência) ficam
-- distintos: o de menor código conserva o login e os outros ganham "#" e o
-- próprio código no fim, para o supervisor escolher um nome novo.
UPDATE nupass n
  JOIN (SELECT nome, MIN(codigo) AS primeiro FROM nupass GROUP BY nome HAVING COUNT(*) > 1) d
    ON n.nome = d.nome AND n.codigo <> d.primeiro
   SET n.nome = CONCAT(LEFT(TRIM(n.nome), 48), '#', n.codigo);

ALTER TABLE nupass DROP KEY ix_nupass_nome, ADD UNIQUE KEY ux_nupass_nome (nome);
