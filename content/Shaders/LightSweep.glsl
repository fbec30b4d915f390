// A slanted gleam, which crosses the sprite as _LightSweep goes from 0 to 1.
uniform float _LightSweep;

vec4 shade()
{
    vec4 paper = picture() * vColor;
    vec2 place = (vUv - uSpriteArea.xy) / uSpriteArea.zw;
    float gleam = smoothstep(0.22, 0.0, abs((place.x + place.y) * 0.5 - mix(-0.2, 1.2, _LightSweep)));
    return vec4(mix(paper.rgb, vec3(paper.a), 0.75 * gleam), paper.a);
}
