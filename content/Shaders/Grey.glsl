// Drains the colour from what cannot be used.
vec4 shade()
{
    vec4 paper = picture() * vColor;
    float brightness = dot(paper.rgb, vec3(0.3, 0.55, 0.15));
    return vec4(vec3(brightness), paper.a) * 0.75;
}
