#ifndef _JTWGMesh_GeneratorHelper_HeaderFile
#define _JTWGMesh_GeneratorHelper_HeaderFile

#include <JT_WriterParameters.hxx>

#include <Base_GMapperTypeTraits.hxx>
#include <Base_GeneratorV2.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

//! The writer's mesh generator: the process-wide table of the appearance
//! drivers, and generators made from it with the writer's options.
class VELTO_EXPORT JTWGMesh_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient> > Traits;

    static const boost::shared_ptr<Traits::DriverMapType>&        DriverTable();
    static const boost::shared_ptr<Traits::BinderFactoryMapType>& BinderFactoryTable();

    //! theName is the context of the generator's messages.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const TCollection_ExtendedString&   theName,
                                                                const JT_WriterParameters&          theParameters,
                                                                const std::shared_ptr<Base_RWInfo>& theInfo);
};

} // namespace internal
} // namespace velto

#endif
