// Blends a sprite toward the theme's dimming colour while the player aims. "_DimmerResponse" says how far a sprite
// follows: 1 all the way, 0 not at all.
uniform vec4 _DimmerColor;
uniform float _DimmerAmount;
uniform float _DimmerResponse;

vec4 shade()
{
    vec4 paper = picture() * vColor;
    float share = clamp(_DimmerColor.a * _DimmerAmount * _DimmerResponse, 0.0, 1.0);
    return vec4(mix(paper.rgb, _DimmerColor.rgb * paper.a, share), paper.a);
}
