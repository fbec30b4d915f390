// Gold leaf over a sprite, with a glint that passes now and then.
vec4 shade()
{
    vec4 paper = picture() * vColor;
    float lightness = dot(paper.rgb, vec3(0.3, 0.55, 0.15)) / max(paper.a, 0.004);
    vec3 gold = mix(vec3(0.62, 0.34, 0.05), vec3(1.0, 0.86, 0.25), smoothstep(0.25, 0.75, lightness));
    float glint = step(fract((vWorld.x + vWorld.y) * 0.06 - uTime * 0.35), 0.05);
    return vec4(mix(gold, vec3(1.0, 0.98, 0.85), glint * 0.6) * paper.a, paper.a);
}
