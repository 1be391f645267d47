#ifndef _JTModelXDEWG_BRepRepresentationConverter_HeaderFile
#define _JTModelXDEWG_BRepRepresentationConverter_HeaderFile

#include <JTDS_XTBRepSegment.hxx>
#include <JT_WriterParameters.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_Part.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {
namespace internal {

//! A part's B-rep into an XT B-rep segment through the XT writer (XT
//! version 19, no part name or colour on the bodies).
class VELTO_EXPORT JTModelXDEWG_BRepRepresentationConverter
{
public:
    //! theResult stays empty when the XT writer gives no model.
    static void Convert (const ModelData_Part&                    thePart,
                         const TCollection_ExtendedString&        theName,
                         const JT_WriterParameters&               theParameters,
                         const std::shared_ptr<Base_RWInfo>&      theInfo,
                         Base_ProgressStatus&                     theStatus,
                         opencascade::handle<JTDS_XTBRepSegment>& theResult);
};

} // namespace internal
} // namespace velto

#endif
