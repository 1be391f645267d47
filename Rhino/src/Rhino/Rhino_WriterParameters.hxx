#ifndef _Rhino_WriterParameters_HeaderFile
#define _Rhino_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The 3dm writer's options behind Rhino_WriterParameters.
class VELTO_EXPORT Rhino_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    Rhino_WriterParametersImpl();

    int myVersion;
};

} // namespace internal

//! Options of the 3dm writer: the common writer options and the file
//! version. Copies share one set of options.
class VELTO_EXPORT Rhino_WriterParameters : public Base_WriterParameters
{
public:
    //! Version 6, millimetres.
    Rhino_WriterParameters();

    //! The 3dm file version to write, 2 to 8 (default 6); the writer
    //! refuses others.
    int  Version() const;
    int& Version();

private:
    internal::Rhino_WriterParametersImpl& RhinoImpl() const;
};

} // namespace velto

#endif
