// Gold leaf: the picture's own light and shade in three tones of gold, under a slowly wandering sheen.
vec4 shade()
{
    vec4 paper = picture() * vColor;
    float light = dot(paper.rgb, vec3(0.3, 0.59, 0.11)) / max(paper.a, 0.001);
    vec3 gold = mix(vec3(0.55, 0.32, 0.08), vec3(1.0, 0.78, 0.2), smoothstep(0.1, 0.6, light));
    gold = mix(gold, vec3(1.0, 0.93, 0.55), smoothstep(0.7, 1.0, light));
    float sheen = smoothstep(0.8, 1.0, sin((vWorld.x + vWorld.y) * 0.7 - uTime * 6.0));
    return vec4(mix(gold, vec3(1.0, 0.98, 0.85), 0.6 * sheen) * paper.a, paper.a);
}
