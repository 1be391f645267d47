#ifndef _JTGMesh_GeneratorHelper_HeaderFile
#define _JTGMesh_GeneratorHelper_HeaderFile

#include <Base_GMapperTypeTraits.hxx>
#include <Base_GeneratorV2.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

//! The reader's mesh generator: the process-wide table of the shape LOD
//! and primitive set drivers, and generators made from it. A generator
//! converts on the calling thread.
class VELTO_EXPORT JTGMesh_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient> > Traits;

    static const boost::shared_ptr<Traits::DriverMapType>&        DriverTable();
    static const boost::shared_ptr<Traits::BinderFactoryMapType>& BinderFactoryTable();

    //! theName is the context of the generator's messages.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const TCollection_ExtendedString& theName, const std::shared_ptr<Base_RWInfo>& theInfo);
};

} // namespace internal
} // namespace velto

#endif
