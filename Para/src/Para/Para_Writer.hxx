#ifndef _Para_Writer_HeaderFile
#define _Para_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <Para_WriterParameters.hxx>

namespace velto {

//! Writes a model as a Parasolid XT transmit file: Transfer turns the B-rep
//! bodies of every distinct part into XT bodies and the product structure
//! into XT assemblies and instances with names and colours; WriteFile writes
//! the result any number of times, neutral binary when the file's extension
//! contains "_b", text otherwise. The caller's model is not changed: a part
//! that has only a mesh is written as a B-rep built from it.
class VELTO_EXPORT Para_Writer : public Base_Writer
{
public:
    Para_Writer();

    //! The options; changes act on the next Transfer.
    const Para_WriterParameters& Parameters() const;
    Para_WriterParameters&       Parameters();
};

} // namespace velto

#endif
