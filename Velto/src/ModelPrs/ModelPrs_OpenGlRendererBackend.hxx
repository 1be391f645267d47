#ifndef _ModelPrs_OpenGlRendererBackend_HeaderFile
#define _ModelPrs_OpenGlRendererBackend_HeaderFile

#include <ModelPrs_RendererBackend.hxx>

namespace velto {
namespace internal {

//! A renderer back-end that draws into a frame buffer of its own and copies
//! it into the caller's current frame buffer.
class VELTO_EXPORT ModelPrs_OpenGlRendererBackend : public ModelPrs_RendererBackend
{
public:
    //! False when the copy failed (the host's frame stays blank).
    virtual bool DrawFBO() = 0;
};

} // namespace internal
} // namespace velto

#endif
