import QtQuick
import QtQuick3D

// Quick 3D sorts and draws; all shading is in our own shaders, so that no change of lights or shadows ever costs a
// compile. Every property of a material is a uniform, explained where the shader uses it.
View3D {
    id: view

    readonly property Component image: Texture {
        magFilter: Texture.Linear
        minFilter: Texture.Linear
    }
    readonly property Component litMaterial: CustomMaterial {
        property matrix4x4 ambientFirst: view.ambientFirst
        property vector4d ambientLast: view.ambientLast
        property matrix4x4 ambientSecond: view.ambientSecond
        property TextureInput colorMap: TextureInput {
        }
        property vector4d effects: view.effects
        property vector4d emission
        property TextureInput emissionMap: TextureInput {
        }
        property vector4d finish
        property TextureInput glossMap: TextureInput {
        }
        property TextureInput heightMap: TextureInput {
        }
        property matrix4x4 lampColors: view.lampColors
        property matrix4x4 lampVectors: view.lampVectors
        property vector4d maps
        property TextureInput normalMap: TextureInput {
        }
        property TextureInput occlusionMap: TextureInput {
            texture: view.occlusionMap
        }
        property vector4d options
        property TextureInput panorama: TextureInput {
            texture: view.panorama
        }
        property TextureInput pointShadowMap: TextureInput {
            texture: view.pointShadowMap
        }
        property vector4d probeBox: view.probeBox
        property vector4d probeLook: view.probeLook
        property matrix4x4 probeSpace: view.probeSpace
        property TextureInput realDepthMap: TextureInput {
            texture: view.realDepthMap
        }
        property vector4d realWorld: view.realWorld
        property vector4d shadowLamp: view.shadowLamp
        property vector4d shadowing: view.shadowing
        property vector4d specularColor
        property TextureInput sunShadowMap: TextureInput {
            texture: view.sunShadowMap
        }
        property matrix4x4 sunSpace: view.sunSpace
        property vector4d tint
        property vector4d uvTransform
        property vector2d depthPull

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "Surface.vert"
    }
    readonly property Component model: Model {
        property Material material

        materials: material ? [material] : []
    }
    readonly property Component unlitMaterial: CustomMaterial {
        property TextureInput colorMap: TextureInput {
        }
        property vector2d depthPull
        property vector4d options
        property TextureInput realDepthMap: TextureInput {
            texture: view.realDepthMap
        }
        property vector4d realWorld: view.realWorld
        property vector4d tint
        property vector4d uvTransform

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "Surface.vert"
    }

    property bool smoothEdges

    // What all materials share.
    property matrix4x4 ambientFirst
    property vector4d ambientLast
    property matrix4x4 ambientSecond
    property vector4d effects
    property matrix4x4 lampColors
    property matrix4x4 lampVectors
    property Texture occlusionMap
    property Texture panorama
    property Texture pointShadowMap
    property vector4d probeBox
    property vector4d probeLook
    property matrix4x4 probeSpace
    property Texture realDepthMap
    property vector4d realWorld
    property vector4d shadowLamp
    property vector4d shadowing
    property Texture sunShadowMap
    property matrix4x4 sunSpace

    anchors.fill: parent
    camera: eye
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        effects: view.smoothEdges ? [smoothing] : []
        tonemapMode: SceneEnvironment.TonemapModeNone
    }

    Effect {
        id: smoothing

        passes: Pass {
            shaders: Shader {
                shader: "SmoothEdges.frag"
                stage: Shader.Fragment
            }
        }
    }
    PerspectiveCamera {
        id: eye
    }
}
