#ifndef _JTModelXDEWG_PartConverter_HeaderFile
#define _JTModelXDEWG_PartConverter_HeaderFile

#include <JTWGTopo_PartTarget.hxx>
#include <JT_WriterParameters.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_Part.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {
namespace internal {

//! One distinct part into its part target: its B-rep (the first B-rep
//! representation) as an XT B-rep segment, each polygonal representation as
//! a level of detail. A part with B-rep only is meshed first (fine preset)
//! when polygons are written. May run on several threads for different
//! parts.
class VELTO_EXPORT JTModelXDEWG_PartConverter
{
public:
    static void Convert (const ModelData_Part&                 thePart,
                         const TCollection_ExtendedString&     theName,
                         const JT_WriterParameters&            theParameters,
                         const std::shared_ptr<Base_RWInfo>&   theInfo,
                         Base_ProgressStatus&                  theStatus,
                         opencascade::handle<JTWGTopo_PartTarget>& theResult);
};

} // namespace internal
} // namespace velto

#endif
