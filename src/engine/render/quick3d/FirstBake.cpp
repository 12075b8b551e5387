#include "engine/render/quick3d/FirstBake.h"

// Qt's shader baker is public only from Qt 6.6; until then its private header is the only way to bake ahead.
#include <QtShaderTools/private/qshaderbaker_p.h>

namespace kavrel::render {

FirstBake::FirstBake()
    : _thread([] {
          // Of the version and in the dialect in which Quick 3D writes its shaders, which the compiler sets up for.
          QShaderBaker baker;
          baker.setGeneratedShaders({{QShader::SpirvShader, QShaderVersion(100)}});
          baker.setGeneratedShaderVariants({QShader::StandardShader});
          baker.setSourceString(
              "#version 440\n"
              "layout(location = 0) in vec3 position;\n"
              "layout(std140, binding = 0) uniform Block { mat4 toClip; };\n"
              "void main() { gl_Position = toClip * vec4(position, 1.0); }\n",
              QShader::VertexStage);
          baker.bake();
      }) {}

}  // namespace kavrel::render
