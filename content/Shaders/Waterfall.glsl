// Runs streaks of foam down a sprite.
vec4 shade()
{
    vec4 water = picture() * vColor;
    float lane = floor((vUv.x - uSpriteArea.x) / uSpriteArea.z * 22.0);
    float along = fract(vWorld.y * 0.16 + uTime * (0.8 + 0.3 * sin(lane * 2.3)) + lane * 0.37);
    return vec4(mix(water.rgb, vec3(water.a), 0.7 * step(along, 0.22)), water.a);
}
