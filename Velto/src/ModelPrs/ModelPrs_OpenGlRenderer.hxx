#ifndef _ModelPrs_OpenGlRenderer_HeaderFile
#define _ModelPrs_OpenGlRenderer_HeaderFile

#include <ModelPrs_Renderer.hxx>

namespace velto {
namespace internal {

//! The renderer the hosts hold: a renderer whose back-end draws with OpenGL.
class VELTO_EXPORT ModelPrs_OpenGlRenderer : public ModelPrs_Renderer
{
public:
    struct InitializedTag
    {
    };

    //! Without back-end.
    ModelPrs_OpenGlRenderer() = default;

    //! With a new back-end from the process-wide factory; for use where an
    //! OpenGL context is about to be current.
    explicit ModelPrs_OpenGlRenderer (InitializedTag);

    //! The back-end's frame-buffer copy; false when it failed or there is no back-end.
    bool DrawFBO();
};

} // namespace internal
} // namespace velto

#endif
