// tinygltf's writer, which nothing calls, needs this even in a build without file access.
#include <fstream>

#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
