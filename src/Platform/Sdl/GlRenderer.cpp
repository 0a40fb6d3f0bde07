/*
 * Draws a frame with OpenGL 3.3: small showcase scenes into textures, then the camera's scene,
 * then the interface over it. Showcases and the main scene go through the same DrawScene, which
 * takes solid meshes first, then lines, then see-through quads and particles. Programs and vertex
 * arrays are built once in the constructor, while instances, lines, quads and particles are
 * streamed into shared buffers at each draw. draws_ goes up with each Draw and stamps the cached
 * textures and meshes, so that stale ones can be told apart. The GL context must be current
 * throughout, from construction to destruction.
 */
#include "Platform/Sdl/GlRenderer.h"

#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/StaticMesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace TW::RH::Platform::Sdl {

using namespace Engine::Rendering;

namespace {

// The constructor reads an instance as six groups of four floats: 16 for the matrix, 4 for the
// colour, 4 for the values. Padding or an added field would shift what the shader reads.
static_assert(sizeof(MeshInstance) == 24 * sizeof(float), "instances are uploaded as they are");

// A mat4 input takes four locations, 2 to 5, which is why the colour starts at 6. vFillPosition
// moves mesh x from -0.5..0.5 to 0..1, so that it compares directly with the fill share in
// iValues.x.
constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iValues;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out float vFillPosition;
flat out float vFill;
void main() {
  gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0);
  vNormal = mat3(iModel) * aNormal;
  vColor = iColor;
  vFillPosition = aPosition.x + 0.5;
  vFill = iValues.x;
})";

constexpr const char* kMeshFragment = R"(#version 330 core
uniform int uLit;
uniform int uFill;
uniform float uEmission;
uniform vec3 uLightDirection;
in vec3 vNormal;
in vec4 vColor;
in float vFillPosition;
flat in float vFill;
out vec4 fragColor;
void main() {
  if (uFill == 1 && vFillPosition > vFill) discard;
  vec3 color = vColor.rgb;
  if (uLit == 1) {
    float diffuse = max(dot(normalize(vNormal), uLightDirection), 0.0);
    color *= mix(0.35 + 0.65 * diffuse, 1.0, clamp(uEmission, 0.0, 1.0));
  }
  fragColor = vec4(color, vColor.a);
})";

// Line ends arrive in world space, so there is no model matrix here.
constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aColor;
})";

constexpr const char* kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; })";

// Dividing by w shrinks points with distance under a perspective projection. With uPointScale 540,
// a particle of size 0.5 at w = 10 covers 27 pixels. The lower bound of 1 keeps distant particles
// from shrinking below a pixel.
constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform float uPointScale;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  gl_PointSize = max(aSize * uPointScale / gl_Position.w, 1.0);
  vColor = aColor;
})";

// Without a texture the square point is cut to a disc: 0.25 is the square of the radius 0.5, which
// spares a square root.
constexpr const char* kParticleFragment = R"(#version 330 core
uniform int uTextured;
uniform sampler2D uTexture;
in vec4 vColor;
out vec4 fragColor;
void main() {
  if (uTextured == 1) {
    fragColor = texture(uTexture, gl_PointCoord) * vColor;
    return;
  }
  vec2 d = gl_PointCoord - vec2(0.5);
  if (dot(d, d) > 0.25) discard;
  fragColor = vColor;
})";

constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
})";

// A fragment with zero alpha would blend to nothing, so it is dropped early.
constexpr const char* kQuadFragment = R"(#version 330 core
uniform int uTextured;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = uTextured == 1 ? texture(uTexture, vUv) * vColor : vColor;
  if (fragColor.a <= 0.0) discard;
})";

// Returns a shader that the caller must delete. On failure the shader is deleted before the throw,
// since the exception carries only the log text, cut to what fits the buffer.
unsigned Compile(GLenum kind, const char* source) {
  const unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw SdlError(std::string("shader: ") + log);
  }
  return shader;
}

// Builds a program from two sources and hands its ownership to the caller. A compile or link error
// surfaces as SdlError with the driver's log.
unsigned Link(const char* vertex, const char* fragment) {
  const unsigned vs = Compile(GL_VERTEX_SHADER, vertex);
  const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment);
  const unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The shaders are still attached, so this only marks them; GL frees them once the program is
  // deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw SdlError(std::string("shader link: ") + log);
  }
  return program;
}

// One end of a line segment. The constructor describes this layout to GL as three floats and then
// four, so changing a field means changing the attribute setup too.
struct LineVertex {
  Common::Vector3 position;
  Common::Color color;
};

// One corner of a triangle for the quad program; DrawQuads writes six of them per quad.
struct QuadVertex {
  Common::Vector3 position;
  Common::Vector2 uv;
  Common::Color color;
};

}  // namespace

// Four bytes per pixel, row after row: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4
// = 92. An index past the end throws std::out_of_range, but x has to stay below width, or it
// reaches into the next row.
std::array<uint8_t, 4> Pixels::At(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba.at(i), rgba.at(i + 1), rgba.at(i + 2), rgba.at(i + 3)};
}

// Links the programs, then records a layout for each vertex array. glVertexAttribPointer captures
// the buffer bound to GL_ARRAY_BUFFER at that moment, so each buffer must be bound before its
// attributes are described.
GlRenderer::GlRenderer(SdlWindow& window, std::filesystem::path contentRoot) : window_(window) {
  meshProgram_ = Link(kMeshVertex, kMeshFragment);
  lineProgram_ = Link(kLineVertex, kLineFragment);
  particleProgram_ = Link(kParticleVertex, kParticleFragment);
  quadProgram_ = Link(kQuadVertex, kQuadFragment);

  // One instance buffer serves all primitive meshes; DrawScene refills it before each batch.
  glGenBuffers(1, &instanceBuffer_);
  // The enum value doubles as the index into meshes_, and DrawScene looks a batch's mesh up the
  // same way.
  for (int kind = 0; kind < kPrimitiveMeshCount; ++kind) {
    const MeshData data = MakeMesh(static_cast<PrimitiveMesh>(kind));
    Mesh& mesh = meshes_[kind];
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &mesh.indices);
    // The index buffer binding is stored in the vertex array, so it has to happen while mesh.vao
    // is bound; DrawScene then binds only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<int>(data.indices.size());
    // Per-instance attributes: the model matrix as four columns, the colour, the material values.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (int column = 0; column < 6; ++column) {
      const GLuint location = 2 + static_cast<GLuint>(column);
      glEnableVertexAttribArray(location);
      // Each step is 16 bytes: columns 0 to 3 are the matrix at locations 2 to 5, column 4 the
      // colour at byte 64, column 5 the values at byte 80.
      glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                            reinterpret_cast<void*>(column * 4 * sizeof(float)));
      // A divisor of 1 moves the attribute on once per instance; with 0 it would move on with each
      // vertex.
      glVertexAttribDivisor(location, 1);
    }
  }

  // Lines, particles and quads get one vertex array and one buffer each. No storage is allocated
  // yet, as the draw methods size it to their data.
  glGenVertexArrays(1, &lineVao_);
  glBindVertexArray(lineVao_);
  glGenBuffers(1, &lineBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<void*>(offsetof(LineVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<void*>(offsetof(LineVertex, color)));

  // Particles are uploaded straight from the scene's batches, so this layout follows the engine's
  // own struct and not a local copy.
  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glGenBuffers(1, &particleBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Particle),
                        reinterpret_cast<void*>(offsetof(Particle, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(Particle),
                        reinterpret_cast<void*>(offsetof(Particle, size)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Particle),
                        reinterpret_cast<void*>(offsetof(Particle, color)));

  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  glGenBuffers(1, &quadBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  // A vertex array left bound would pick up later attribute and index buffer changes made by other
  // code.
  glBindVertexArray(0);

  // Besides drawing the interface, ui_ looks up textures by name for DrawParticles and DrawQuads,
  // so it must exist before the first scene is drawn.
  ui_ = std::make_unique<ImGuiUiRenderer>(window.Handle(), window.GlContext(), std::move(contentRoot));
}

// The interface goes first because it has been given the names of showcase textures, which are
// deleted further down. The rest can go in any order while the context is current.
GlRenderer::~GlRenderer() {
  ui_.reset();
  for (auto& mesh : meshes_) FreeMesh(mesh);
  for (auto& [id, upload] : staticMeshes_) FreeMesh(upload.mesh);
  for (auto& [name, showcase] : showcases_) FreeShowcase(showcase);
  FreeSceneTarget(sceneTarget_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &lineVao_);
  glDeleteBuffers(1, &lineBuffer_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleBuffer_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadBuffer_);
  glDeleteProgram(quadProgram_);
  glDeleteProgram(meshProgram_);
  glDeleteProgram(lineProgram_);
  glDeleteProgram(particleProgram_);
}

Common::Vector2 GlRenderer::ScreenPixels() const {
  return Common::Vector2(window_.DrawableSize());
}

// Drawing and presenting are separate steps, so a frame can be drawn with Draw and read with
// ReadPixels before the buffers swap. frames_ counts presented frames, draws_ counts drawn ones.
void GlRenderer::Render(const FrameView& view) {
  Draw(view);
  window_.Present();
  ++frames_;
}

// Clears the window even when there is no camera or scene, using opaque black without a camera.
// Showcases come before the interface because it displays their textures.
void GlRenderer::Draw(const FrameView& view) {
  const Common::Vector2Int size = window_.DrawableSize();
  glViewport(0, 0, size.x, size.y);
  const Common::Color clear = view.camera ? view.camera->background : Common::Color{0, 0, 0, 1};
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  sceneDrawCalls_ = 0;
  // This has to precede all drawing: it turns the stamps of the last Draw stale, and whatever is
  // drawn from here on is stamped anew.
  ++draws_;
  // A missing list is treated as an empty one, so that DrawShowcases still runs and frees the
  // showcases of earlier frames.
  static const std::vector<ShowcaseView> kNoShowcases;
  DrawShowcases(view.showcases ? *view.showcases : kNoShowcases, view.ui);
  // DrawShowcases leaves the viewport at the size of the last showcase drawn.
  glViewport(0, 0, size.x, size.y);
  if (view.camera && view.scene) {
    // Without a quality level the scene goes straight into the window at full resolution, with
    // DrawScene's default particle density.
    if (view.quality != nullptr) {
      DrawSceneAtQuality(*view.camera, *view.scene, *view.quality);
    } else {
      DrawScene(*view.camera, *view.scene, ScreenPixels());
    }
  }
  // The interface is drawn straight into the window after the scene has been stretched, so it
  // stays sharp at any resolution scale.
  if (view.ui) ui_->Draw(*view.ui, view.debugWindows);
}

// Draws the scene into an offscreen target at a scaled size, resolves it if multisampled, and
// stretches the result over the window. A 1920x1080 window at scale 0.5 is drawn at 960x540.
// Leaves the window's framebuffer and viewport set for what follows.
void GlRenderer::DrawSceneAtQuality(const Camera& camera, const SceneDrawList& scene,
                                    const QualityLevel& quality) {
  const Common::Vector2Int window = window_.DrawableSize();
  // A scale above 1 draws more pixels than the window has and smooths them on the way down.
  const float scale = std::clamp(quality.resolutionScale, 0.25f, 2.0f);
  int maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // One sample is no multisampling, so 1 becomes 0. A request for 8 on a driver that allows 4
  // gives 4.
  const int samples =
      std::clamp(quality.msaa, 0, maxSamples) > 1 ? std::clamp(quality.msaa, 0, maxSamples) : 0;
  // Adding 0.5 rounds to the nearest pixel: 1365 at 0.5 gives 683. The floor of 1 keeps the
  // storage from having a zero side when the window has none.
  const Common::Vector2Int size{std::max(1, static_cast<int>(static_cast<float>(window.x) * scale + 0.5f)),
                                std::max(1, static_cast<int>(static_cast<float>(window.y) * scale + 0.5f))};
  // The target is kept between frames and rebuilt only when its size or sample count changes.
  if (sceneTarget_.size != size || sceneTarget_.samples != samples) {
    FreeSceneTarget(sceneTarget_);
    sceneTarget_.size = size;
    sceneTarget_.samples = samples;
    glGenRenderbuffers(1, &sceneTarget_.color);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneTarget_.color);
    // With 0 samples this call equals plain glRenderbufferStorage, so one path covers both cases.
    // Colour and depth must have the same sample count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &sceneTarget_.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneTarget_.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &sceneTarget_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneTarget_.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneTarget_.depth);
    // A multisampled target cannot be stretched: it is resolved at its own size first.
    if (samples > 0) {
      glGenRenderbuffers(1, &sceneTarget_.resolvedColor);
      glBindRenderbuffer(GL_RENDERBUFFER, sceneTarget_.resolvedColor);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
      glGenFramebuffers(1, &sceneTarget_.resolved);
      glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.resolved);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                sceneTarget_.resolvedColor);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
  }
  // A rebuild may have left the resolve framebuffer bound, so the target is bound here in either
  // case.
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The aspect ratio and particle sizes follow the target's size, not the window's, so particles
  // keep their share of the picture at any scale.
  DrawScene(camera, scene, Common::Vector2(size), std::clamp(quality.effectDensity, 0.0f, 1.0f));
  unsigned source = sceneTarget_.framebuffer;
  if (samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneTarget_.resolved);
    // Only colour is resolved, since nothing reads depth after this point.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = sceneTarget_.resolved;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At equal sizes the copy is exact; otherwise neighbouring pixels are blended. GL allows linear
  // filtering here because the blit carries colour only.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                    size == window ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window.x, window.y);
}

// Names that are zero were not created and are skipped. Resetting the struct makes a second call
// harmless and drops the resolve buffers when the next target has no samples.
void GlRenderer::FreeSceneTarget(SceneTarget& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.resolved) glDeleteFramebuffers(1, &target.resolved);
  for (unsigned* buffer : {&target.color, &target.depth, &target.resolvedColor})
    if (*buffer) glDeleteRenderbuffers(1, buffer);
  target = SceneTarget{};
}

// Draws each showcase into its own texture and passes that texture to the interface under the
// showcase's name. Must run before ui_->Draw, and with draws_ already raised, since the stamps
// decide which textures are kept.
void GlRenderer::DrawShowcases(const std::vector<ShowcaseView>& views, const UiDrawList* ui) {
  for (const ShowcaseView& view : views) {
    // The texture takes the size at which the interface shows it, so it is drawn pixel for pixel.
    Common::Vector2 low{1e9f}, high{-1e9f};
    // The bounds cover all polygons that use this texture, so several pieces of one picture share
    // one size.
    if (ui)
      for (const auto& command : ui->commands)
        if (const auto* polygon = std::get_if<Engine::Rendering::UiPolygon>(&command);
            polygon && polygon->texture == view.texture)
          for (int i = 0; i < polygon->count; ++i) {
            low = glm::min(low, polygon->points[static_cast<size_t>(i)]);
            high = glm::max(high, polygon->points[static_cast<size_t>(i)]);
          }
    // A box from x = 100 to 356.4 gives a width of 256. If no polygon shows the texture, the
    // starting bounds give about -2e9, which still fits an int and is caught by the next check.
    const Common::Vector2Int size{static_cast<int>(high.x - low.x + 0.5f),
                                  static_cast<int>(high.y - low.y + 0.5f)};
    // A skipped showcase gets no stamp, so the loop at the end frees any texture it had.
    if (size.x <= 0 || size.y <= 0) continue;
    Showcase& showcase = showcases_[view.texture];
    // A new entry and a resized one take the same path: free what is there, then build at the new
    // size.
    if (showcase.size != size) {
      FreeShowcase(showcase);
      showcase.size = size;
      glGenTextures(1, &showcase.texture);
      glBindTexture(GL_TEXTURE_2D, showcase.texture);
      // The texture has one level only. GL's default minifying filter expects mipmaps and would
      // leave it incomplete.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      // The null pointer reserves storage without filling it; the clear below gives it its first
      // contents.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glBindTexture(GL_TEXTURE_2D, 0);
      glGenRenderbuffers(1, &showcase.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, showcase.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
      glGenFramebuffers(1, &showcase.framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, showcase.framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, showcase.texture, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, showcase.depth);
    }
    // The stamp comes after the rebuild because FreeShowcase wipes the whole entry, lastDraw
    // included.
    showcase.lastDraw = draws_;
    glBindFramebuffer(GL_FRAMEBUFFER, showcase.framebuffer);
    glViewport(0, 0, size.x, size.y);
    const Common::Color clear = view.camera.background;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawScene(view.camera, view.scene, Common::Vector2(size));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Passed on at each draw, since a rebuild may have produced a new texture name.
    ui_->SetRenderTexture(view.texture, showcase.texture);
  }
  // A showcase no longer drawn gives its texture back, and the interface shows it no more.
  for (auto it = showcases_.begin(); it != showcases_.end();) {
    if (it->second.lastDraw == draws_) {
      ++it;
      continue;
    }
    // The interface lets go of the name before the texture is deleted, so it never holds a deleted
    // one. Zero is GL's name for no texture.
    ui_->SetRenderTexture(it->first, 0);
    FreeShowcase(it->second);
    it = showcases_.erase(it);
  }
}

// Deletes what exists and blanks the entry, so its size no longer matches and its old names cannot
// be deleted twice.
void GlRenderer::FreeShowcase(Showcase& showcase) {
  if (showcase.framebuffer) glDeleteFramebuffers(1, &showcase.framebuffer);
  if (showcase.depth) glDeleteRenderbuffers(1, &showcase.depth);
  if (showcase.texture) glDeleteTextures(1, &showcase.texture);
  showcase = {};
}

// Draws into whichever framebuffer is bound; the caller sets the viewport and clears. The screen
// size is used only for the aspect ratio and for particle sizes.
void GlRenderer::DrawScene(const Camera& camera, const SceneDrawList& scene, Common::Vector2 screen,
                           float particleDensity) {
  // A height of zero falls back to a square aspect, which avoids a division by zero.
  const glm::mat4 projection = camera.Projection(screen.y > 0 ? screen.x / screen.y : 1.0f);
  const glm::mat4 viewProjection = projection * camera.View();

  // The state is set on each call, because the previous one ends with depth testing off and the
  // interface draws in between.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(meshProgram_);
  glUniformMatrix4fv(glGetUniformLocation(meshProgram_, "uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  // This points towards the light. It is normalised because the shader takes its dot product with
  // the normal as a cosine.
  const Common::Vector3 light = glm::normalize(Common::Vector3{0.4f, 1.0f, -0.3f});
  glUniform3f(glGetUniformLocation(meshProgram_, "uLightDirection"), light.x, light.y, light.z);
  const int litLocation = glGetUniformLocation(meshProgram_, "uLit");
  const int emissionLocation = glGetUniformLocation(meshProgram_, "uEmission");
  const int fillLocation = glGetUniformLocation(meshProgram_, "uFill");
  // The GL_ARRAY_BUFFER binding is not part of a vertex array, so it survives the
  // glBindVertexArray calls in the loop and each upload lands in instanceBuffer_.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (const MeshBatch& batch : scene.Batches()) {
    if (batch.instances.empty()) continue;
    const Material& material = scene.GetMaterial(batch.material);
    glUniform1i(litLocation, material.lit ? 1 : 0);
    glUniform1f(emissionLocation, material.emission);
    glUniform1i(fillLocation, material.fill ? 1 : 0);
    // Replaces the whole store for each batch, so the driver can hand out fresh memory while
    // earlier batches still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(MeshInstance)),
                 batch.instances.data(), GL_STREAM_DRAW);
    const Mesh& mesh = meshes_[static_cast<size_t>(batch.mesh)];
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    ++sceneDrawCalls_;
  }
  // Relies on the mesh program still being in use, with its matrix and light already set.
  DrawStaticMeshes(scene, litLocation, emissionLocation);
  DrawLines(viewProjection, scene);
  // See-through shapes test depth but do not write it, so that they never hide one another.
  glDepthMask(GL_FALSE);
  // Quads and particles follow the solid shapes, so that they blend over them and are hidden
  // behind them.
  DrawQuads(viewProjection, scene);
  // The scale is the pixel height of one world unit at w = 1: with projection[1][1] = 1.732 and a
  // height of 1080 it is about 935.
  DrawParticles(viewProjection, projection[1][1] * screen.y * 0.5f, scene, particleDensity);
  // glClear respects the depth mask, so leaving it off would stop the next depth clear from
  // working.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

// GL ignores the name 0 in these deletes, so a blank mesh needs no checks.
void GlRenderer::FreeMesh(Mesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vao);
  glDeleteBuffers(1, &mesh.vertices);
  glDeleteBuffers(1, &mesh.indices);
  mesh = {};
}

// Merged meshes go through the mesh program: colour per vertex on the instance colour's location, and
// the per-instance model matrix and values held constant (identity, zero) since vertices are in world space.
void GlRenderer::DrawStaticMeshes(const SceneDrawList& scene, int litLocation, int emissionLocation) {
  // Fill materials cut each instance along its own x, so they are never merged.
  glUniform1i(glGetUniformLocation(meshProgram_, "uFill"), 0);
  for (const StaticMeshDraw& draw : scene.StaticMeshes()) {
    const StaticMesh& data = *draw.mesh;
    // Checked before the lookup, so an empty mesh gets neither an entry nor a stamp.
    if (data.indices.empty()) continue;
    // The id alone decides whether to upload. Changed geometry must come with a new id, or the old
    // buffers keep being drawn.
    auto [it, added] = staticMeshes_.try_emplace(data.id);
    Mesh& mesh = it->second.mesh;
    it->second.lastDraw = draws_;
    if (added) {
      glGenVertexArrays(1, &mesh.vao);
      glBindVertexArray(mesh.vao);
      glGenBuffers(1, &mesh.vertices);
      glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(StaticVertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
      // Only locations 0, 1 and 6 are enabled in this vertex array. The others read the constant
      // values set before the draw.
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(StaticVertex),
                            reinterpret_cast<void*>(offsetof(StaticVertex, position)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(StaticVertex),
                            reinterpret_cast<void*>(offsetof(StaticVertex, normal)));
      glEnableVertexAttribArray(6);
      glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(StaticVertex),
                            reinterpret_cast<void*>(offsetof(StaticVertex, color)));
      glGenBuffers(1, &mesh.indices);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                   data.indices.data(), GL_STATIC_DRAW);
      mesh.indexCount = static_cast<int>(data.indices.size());
    }
    const Material& material = scene.GetMaterial(draw.material);
    glUniform1i(litLocation, material.lit ? 1 : 0);
    glUniform1f(emissionLocation, material.emission);
    glBindVertexArray(mesh.vao);
    // Constant attribute values belong to the context, not to the vertex array, so they are set
    // before each draw. Column 1 puts (0, 1, 0, 0) at location 3, the second column of the
    // identity.
    for (GLuint column = 0; column < 4; ++column)
      glVertexAttrib4f(2 + column, column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f,
                       column == 2 ? 1.0f : 0.0f, column == 3 ? 1.0f : 0.0f);
    glVertexAttrib4f(7, 0.0f, 0.0f, 0.0f, 0.0f);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++sceneDrawCalls_;
  }
  // A mesh without the current stamp gives up its buffers and is uploaded again if it returns.
  // erase yields the next iterator, so the loop does not advance by itself there.
  for (auto it = staticMeshes_.begin(); it != staticMeshes_.end();) {
    if (it->second.lastDraw == draws_) {
      ++it;
      continue;
    }
    FreeMesh(it->second.mesh);
    it = staticMeshes_.erase(it);
  }
}

// Flattens lines and trails into one list of segment ends and draws it in a single call. GL_LINES
// takes vertices in pairs, so they must be added two at a time.
void GlRenderer::DrawLines(const glm::mat4& viewProjection, const SceneDrawList& scene) {
  std::vector<LineVertex> vertices;
  vertices.reserve(scene.Lines().size() * 2);
  for (const Line& line : scene.Lines()) {
    vertices.push_back({line.from, line.color});
    vertices.push_back({line.to, line.color});
  }
  for (const Trail& trail : scene.Trails()) {
    const size_t n = trail.points.size();
    // Writing the bound as i + 1 < n skips trails of zero or one point, where n - 1 would wrap or
    // divide by zero.
    for (size_t i = 0; i + 1 < n; ++i) {
      const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
      const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
      // Five points make four segments; the second fades from t = 0.25 to 0.5. Both ends take
      // their colour from their own t, so neighbouring segments meet without a step.
      vertices.push_back({trail.points[i], Common::Lerp(trail.head, trail.tail, t0)});
      vertices.push_back({trail.points[i + 1], Common::Lerp(trail.head, trail.tail, t1)});
    }
  }
  if (vertices.empty()) return;
  glUseProgram(lineProgram_);
  glUniformMatrix4fv(glGetUniformLocation(lineProgram_, "uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
  ++sceneDrawCalls_;
}

// Draws each batch as points, cut to the given share. density must lie in 0 to 1, as
// DrawSceneAtQuality ensures, because a larger share would read past the end of the batch.
void GlRenderer::DrawParticles(const glm::mat4& viewProjection, float pointScale, const SceneDrawList& scene,
                               float density) {
  if (scene.ParticleCount() == 0) return;
  // Without this GL ignores the gl_PointSize that the shader writes.
  glEnable(GL_PROGRAM_POINT_SIZE);
  glUseProgram(particleProgram_);
  glUniformMatrix4fv(glGetUniformLocation(particleProgram_, "uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniform1f(glGetUniformLocation(particleProgram_, "uPointScale"), pointScale);
  // The sampler reads texture unit 0, the unit made active before the loop.
  glUniform1i(glGetUniformLocation(particleProgram_, "uTexture"), 0);
  const int textured = glGetUniformLocation(particleProgram_, "uTextured");
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glActiveTexture(GL_TEXTURE0);
  for (const ParticleBatch& batch : scene.ParticleBatches()) {
    if (batch.particles.empty()) continue;
    // No name, or a lookup that gives 0, selects the shader's plain disc instead of a texture.
    const unsigned texture = batch.texture.empty() ? 0 : ui_->TextureFor(batch.texture);
    glUniform1i(textured, texture != 0 ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The first share of a batch: its particles are in no order that a cut would show.
    const auto drawn = static_cast<size_t>(static_cast<float>(batch.particles.size()) * density + 0.5f);
    // Rounding decides small batches: 10 particles at density 0.25 draw 3, while a single one at
    // 0.4 draws none.
    if (drawn == 0) continue;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn * sizeof(Particle)), batch.particles.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(drawn));
    ++sceneDrawCalls_;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

// One draw per run of quads that share a texture, in the list's order.
void GlRenderer::DrawQuads(const glm::mat4& viewProjection, const SceneDrawList& scene) {
  const auto& quads = scene.Quads();
  if (quads.empty()) return;
  glUseProgram(quadProgram_);
  glUniformMatrix4fv(glGetUniformLocation(quadProgram_, "uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniform1i(glGetUniformLocation(quadProgram_, "uTexture"), 0);
  const int textured = glGetUniformLocation(quadProgram_, "uTextured");
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glActiveTexture(GL_TEXTURE0);
  // Texture rows are uploaded top first, so the top corners take v = 0.
  static constexpr Common::Vector2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Two triangles share the diagonal from corner 0 to corner 2. By their texture coordinates, the
  // corners run bottom left, bottom right, top right, top left.
  static constexpr int kCorners[6] = {0, 1, 2, 0, 2, 3};
  std::vector<QuadVertex> vertices;
  for (size_t begin = 0; begin < quads.size();) {
    size_t end = begin;
    vertices.clear();
    // Textures A, A, B, A make three draws, not two. The list is not sorted by texture, because
    // blended quads depend on their order.
    while (end < quads.size() && quads[end].texture == quads[begin].texture) {
      for (const int corner : kCorners) {
        vertices.push_back({quads[end].corners[corner], kUvs[corner], quads[end].colors[corner]});
      }
      ++end;
    }
    const unsigned texture = quads[begin].texture.empty() ? 0 : ui_->TextureFor(quads[begin].texture);
    glUniform1i(textured, texture != 0 ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // Six vertices per quad, so a run of three quads draws 18.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++sceneDrawCalls_;
    // The first quad of a run matches itself, so end is past begin and the loop moves on.
    begin = end;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Reads the window's back buffer and returns it with the top row first. Call it after Draw and
// before presenting, as the back buffer's contents are undefined after a swap.
Pixels GlRenderer::ReadPixels() const {
  Pixels pixels;
  const Common::Vector2Int size = window_.DrawableSize();
  pixels.width = size.x;
  pixels.height = size.y;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  // Rows must follow one another without padding, as the buffer holds exactly width times four
  // bytes for each.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL_BACK is valid only for the window's own framebuffer, which Draw leaves bound.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  pixels.rgba.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(size.x) * 4;
  // GL delivers the bottom row first, so rows are copied in reverse: at height 3, output row 0
  // comes from source row 2.
  for (int y = 0; y < size.y; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * row),
                row, pixels.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
  return pixels;
}

}  // namespace TW::RH::Platform::Sdl
