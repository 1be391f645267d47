#ifndef _ACISBridge_Importer_HeaderFile
#define _ACISBridge_Importer_HeaderFile

#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds an ACIS SAT or SAB file's bodies to the model, one part each,
//! B-rep first.
class ACISBridge_Importer : public TornavellLib_Importer
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    int         PreferableRepresentationMask() override { return 1; }

    //! A read cancelled through theProgress ends there: the model stays as
    //! it was and the result is the reading's.
    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
