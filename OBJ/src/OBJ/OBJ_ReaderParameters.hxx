#ifndef _OBJ_ReaderParameters_HeaderFile
#define _OBJ_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The OBJ reader's options behind OBJ_ReaderParameters.
class VELTO_EXPORT OBJ_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    OBJ_ReaderParametersImpl();

    //! Objects change only at "g" and "o" statements, from the first line
    //! on; otherwise, until the first of them, also where a block of faces
    //! is followed by new vertices or a material statement.
    bool myEnforceGrouping;
};

} // namespace internal

//! Options of the OBJ reader. Copies share one set of options.
class VELTO_EXPORT OBJ_ReaderParameters : public Base_ReaderParameters
{
public:
    //! Grouping by the data's layout too; millimetres.
    OBJ_ReaderParameters();

    bool  EnforceGrouping() const;
    bool& EnforceGrouping();

    //! The length coefficient every coordinate is multiplied by.
    double  UnitCoef() const;
    double& UnitCoef();

private:
    internal::OBJ_ReaderParametersImpl& OBJImpl() const;
};

} // namespace velto

#endif
