#ifndef _TornavellLib_Importer_HeaderFile
#define _TornavellLib_Importer_HeaderFile

#include <TornavellLib_Tornavell.hxx>

namespace velto {

//! Base of the importers: Transfer adds a file's contents to the model.
class VELTO_EXPORT TornavellLib_Importer : public TornavellLib_Tornavell
{
public:
    TornavellLib_Importer();
    ~TornavellLib_Importer() override;

    //! 777777
    static int GetTypeId();
    int TypeId() const override;

    //! The representations the imported model is best shown with, as a
    //! representation mask; any polygonal level of detail (112) by default.
    virtual int PreferableRepresentationMask();
};

} // namespace velto

#endif
