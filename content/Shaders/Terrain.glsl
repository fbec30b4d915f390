// Lays a texture over the world, so that neighbouring pieces of terrain match whatever their scale and angle.
uniform sampler2D _BGTex;
uniform vec4 _BGTex_ST;

vec4 shade()
{
    return texture(_BGTex, vWorld * _BGTex_ST.xy + _BGTex_ST.zw) * vColor;
}
