/*
 * Starts the reader's options in metres and hands out the resulting length coefficient.
 */
#include <VRML_ReaderParameters.hxx>

namespace velto {

VRML_ReaderParameters::VRML_ReaderParameters()
{
    SetLengthUnit (Base_LU_Meter);
}

double VRML_ReaderParameters::UnitCoef() const
{
    return Impl()->myLengthCoefficient;
}

} // namespace velto
