#ifndef _ModelPrs_OffscreenViewPortImpl_HeaderFile
#define _ModelPrs_OffscreenViewPortImpl_HeaderFile

#include <Base_HandledObject.hxx>
#include <ModelPrs_ViewPortImpl.hxx>

namespace velto {
namespace internal {

//! The viewport of an off-screen image: its own renderer on a hidden window,
//! no view cube unless asked for.
class VELTO_EXPORT ModelPrs_OffscreenViewPortImpl : public Base_HandledObject, public ModelPrs_ViewPortImpl
{
public:
    ModelPrs_OffscreenViewPortImpl();
    ~ModelPrs_OffscreenViewPortImpl() override;

    bool AttachToScene (const ModelPrs_Scene& theScene) override;
    bool Initialize() override;
    void InitializeRenderer() override;
};

} // namespace internal
} // namespace velto

#endif
