#ifndef _IFC_Writer_HeaderFile
#define _IFC_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <IFC_WriterParameters.hxx>

namespace velto {

//! Writes a model as an IFC4 file: Transfer turns the scene graph into IFC4
//! entities (one project, one building, element assemblies and building
//! element proxies), WriteFile writes them to a path or a stream, any
//! number of times.
class VELTO_EXPORT IFC_Writer : public Base_Writer
{
public:
    IFC_Writer();

    //! The options; changes act on the next Transfer and WriteFile.
    const IFC_WriterParameters& Parameters() const;
    IFC_WriterParameters&       Parameters();
};

} // namespace velto

#endif
