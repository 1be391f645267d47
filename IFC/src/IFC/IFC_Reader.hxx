#ifndef _IFC_Reader_HeaderFile
#define _IFC_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <IFC_ReaderParameters.hxx>

namespace velto {

//! Reads IFC2x3 exchange files: the spatial and product structure becomes
//! assemblies, parts and instances with names and placements, the parts'
//! bodies are converted when first needed.
class VELTO_EXPORT IFC_Reader : public Base_Reader
{
public:
    IFC_Reader();

    //! The options; assigning others makes the reader share them.
    const IFC_ReaderParameters& Parameters() const;
    IFC_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
