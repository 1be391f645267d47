#ifndef _ModelPrs_OCCOpenGlViewPortImplBackend_HeaderFile
#define _ModelPrs_OCCOpenGlViewPortImplBackend_HeaderFile

#include <ModelPrs_OCCViewPortImplBackend.hxx>
#include <ModelPrs_OpenGlViewPortImplBackend.hxx>

namespace velto {
namespace internal {

//! The viewport back-end of every viewport of the kit: the generic back-end
//! with an OpenGL renderer, carrying its events out on the kernel view.
class VELTO_EXPORT ModelPrs_OCCOpenGlViewPortImplBackend : public ModelPrs_OpenGlViewPortImplBackend,
                                                           public ModelPrs_OCCViewPortImplBackendProvider
{
public:
    ModelPrs_OCCOpenGlViewPortImplBackend();
    ~ModelPrs_OCCOpenGlViewPortImplBackend() override;

    bool                                      AttachToScene (const ModelPrs_Scene& theScene) override;
    bool                                      Initialize() override;
    bool                                      GrabToImage (const Base_UTF16String& theFileName) override;
    std::vector<uint8_t>                      GrabToBuffer() override;
    const std::shared_ptr<ModelPrs_ViewCube>& ViewCube() const override;
    bool                                      ProcessEvent (const ModelPrs_ViewPortEvent& theEvent) override;
    void                                      DoUpdate() override;

private:
    mutable std::shared_ptr<ModelPrs_ViewCube> myViewCube;
};

} // namespace internal
} // namespace velto

#endif
