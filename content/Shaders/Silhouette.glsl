// The picture's outline, filled with one colour.
uniform vec4 _Color;

vec4 shade()
{
    return vec4(_Color.rgb, 1.0) * _Color.a * picture().a * min(vColor.a, 1.0);
}
