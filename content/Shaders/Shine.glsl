// A picture that glows brighter as "_Brightness" rises above 1.
uniform float _Brightness;

vec4 shade()
{
    vec4 paper = picture() * vColor;
    float glow = max(_Brightness, 0.0);
    vec3 lit = min(paper.rgb * glow + vec3(0.12, 0.1, 0.02) * (glow - 1.0) * paper.a, vec3(paper.a));
    return vec4(lit, paper.a);
}
