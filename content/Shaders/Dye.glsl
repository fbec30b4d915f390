// Dyes a pale picture. A pure hue is softened, so that it still looks like paper.
uniform vec4 _Color;

vec4 shade()
{
    return picture() * vColor * vec4(mix(vec3(0.62, 0.55, 0.28), _Color.rgb, 0.42) * 1.15, 1.0) * _Color.a;
}
