#ifndef _ParaGTopo_GeneratorHelper_HeaderFile
#define _ParaGTopo_GeneratorHelper_HeaderFile

#include <Base_GMapperTypeTraits.hxx>
#include <Base_GeneratorV2.hxx>
#include <Para_ReaderParameters.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class ParaBase_Model;

//! The XT reader's configuration of the generator: the process-wide tables
//! of drivers and binder factories, and generators made from them.
class VELTO_EXPORT ParaGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> Traits;

    //! One driver per XT node class that converts; built on the first call
    //! (ParaBase_Helper::InitStatic makes it), read-only afterwards.
    static const boost::shared_ptr<Traits::DriverMapType>& TransientDriverTable();

    //! Curve and surface results are handed to every further user that asks
    //! for sharing as a copy of their wrapper; all others as they are.
    static const boost::shared_ptr<Traits::BinderFactoryMapType>& TransientBinderFactoryTable();

    //! A generator for one conversion: theName is the context of its
    //! messages; the length coefficient and the concurrency flag are the
    //! parameters'.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const TCollection_ExtendedString&      theName,
                                                                const std::shared_ptr<ParaBase_Model>& theModel,
                                                                const Para_ReaderParameters&           theParameters,
                                                                const std::shared_ptr<Base_RWInfo>&    theRWInfo);
};

} // namespace internal
} // namespace velto

#endif
