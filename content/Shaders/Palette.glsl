// Repaints scenery in a theme's three colours, by how light each piece of paper is.
uniform vec4 _Dark;
uniform vec4 _Middle;
uniform vec4 _Light;
uniform float _Pivot; // The lightness that becomes the middle colour.
uniform float _Amount;

vec4 shade()
{
    vec4 paper = picture() * vColor;
    float lightness = dot(paper.rgb, vec3(0.3, 0.55, 0.15)) / max(paper.a, 0.004);
    vec3 painted = mix(_Dark.rgb, _Middle.rgb, min(lightness / _Pivot, 1.0));
    painted = mix(painted, _Light.rgb, max(lightness - _Pivot, 0.0) / (1.0 - _Pivot));
    return vec4(mix(paper.rgb, painted * paper.a, _Amount), paper.a);
}
