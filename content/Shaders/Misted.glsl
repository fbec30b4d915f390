// Drains the colour from a picture of something that is still locked.
vec4 shade()
{
    vec4 paper = picture() * vColor;
    float grey = dot(paper.rgb, vec3(0.3, 0.59, 0.11));
    vec3 mist = mix(vec3(grey), vec3(0.72, 0.76, 0.88) * paper.a, 0.3);
    return vec4(mix(paper.rgb, mist, 0.5), paper.a);
}
