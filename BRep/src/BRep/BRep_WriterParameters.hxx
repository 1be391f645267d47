#ifndef _BRep_WriterParameters_HeaderFile
#define _BRep_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The B-rep file writer's options: the common ones only (the representation
//! selector picks the polygons that parts without B-rep are built from).
class VELTO_EXPORT BRep_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    BRep_WriterParametersImpl();
};

} // namespace internal

//! Options of the B-rep file writer. Copies share one set of options.
class VELTO_EXPORT BRep_WriterParameters : public Base_WriterParameters
{
public:
    BRep_WriterParameters();
};

} // namespace velto

#endif
