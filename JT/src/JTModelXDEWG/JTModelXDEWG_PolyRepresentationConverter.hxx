#ifndef _JTModelXDEWG_PolyRepresentationConverter_HeaderFile
#define _JTModelXDEWG_PolyRepresentationConverter_HeaderFile

#include <JT_WriterParameters.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <TColStd_HArray1OfTransient.hxx>
#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The shapes of one polygonal representation into shape node targets.
class VELTO_EXPORT JTModelXDEWG_PolyRepresentationConverter
{
public:
    //! theResult stays empty when no shape gives a target.
    static void Convert (const ModelData_PolyShapeList&                  theShapes,
                         const TCollection_ExtendedString&               theName,
                         const JT_WriterParameters&                      theParameters,
                         const std::shared_ptr<Base_RWInfo>&             theInfo,
                         Base_ProgressStatus&                            theStatus,
                         opencascade::handle<TColStd_HArray1OfTransient>& theResult);
};

} // namespace internal
} // namespace velto

#endif
