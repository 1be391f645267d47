#ifndef _ModelPrs_BRepFontManager_HeaderFile
#define _ModelPrs_BRepFontManager_HeaderFile

#include <ModelPrs_BRepFont.hxx>

#include <tbb/spin_mutex.h>

#include <unordered_map>

namespace velto {
namespace internal {

//! The process-wide B-rep fonts of annotation text, one per font aspect,
//! all of the family "ModelPrs_PMIFont".
class VELTO_EXPORT ModelPrs_BRepFontManager
{
public:
    static ModelPrs_BRepFontManager& Instance();

    Handle(ModelPrs_BRepFont) GetOrCreate (Font_FontAspect theAspect);

    //! Makes the kit's two font families known to the kernel's font manager:
    //! "ModelPrs_PMIFont" (B-rep text) from DejaVu Sans Mono and
    //! "UZQuickOccFont" (view-cube and axis labels) from DejaVu Sans, when the
    //! system has them. The host of the view normally does this once; true
    //! when both families resolve.
    static bool RegisterKitFonts();

private:
    ModelPrs_BRepFontManager() {}
    ModelPrs_BRepFontManager (const ModelPrs_BRepFontManager&) = delete;
    ModelPrs_BRepFontManager& operator= (const ModelPrs_BRepFontManager&) = delete;

private:
    tbb::spin_mutex                                      myLock;
    std::unordered_map<int, Handle(ModelPrs_BRepFont)>   myFonts;
};

} // namespace internal
} // namespace velto

#endif
