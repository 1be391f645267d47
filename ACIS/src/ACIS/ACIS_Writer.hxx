#ifndef _ACIS_Writer_HeaderFile
#define _ACIS_Writer_HeaderFile

#include <ACIS_WriterParameters.hxx>
#include <Base_Writer.hxx>

namespace velto {

//! Writes a model as ACIS SAT text: Transfer turns every part occurrence's
//! B-rep bodies into ACIS bodies carrying the occurrence's name, colour and
//! placement; WriteFile writes the result, any number of times. Transfer
//! gives a part that has only a mesh a B-rep representation built from it,
//! in the caller's model.
class VELTO_EXPORT ACIS_Writer : public Base_Writer
{
public:
    ACIS_Writer();

    //! The options; changes act on the next Transfer.
    const ACIS_WriterParameters& Parameters() const;
    ACIS_WriterParameters&       Parameters();
};

} // namespace velto

#endif
