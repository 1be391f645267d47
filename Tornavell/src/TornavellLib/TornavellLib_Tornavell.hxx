#ifndef _TornavellLib_Tornavell_HeaderFile
#define _TornavellLib_Tornavell_HeaderFile

#include <TornavellLib_PluginObject.hxx>

#include <QString>
#include <QStringList>

namespace velto {

class Base_ProgressStatus;
class ModelData_Model;

//! What importers and exporters share: a format with file extensions and an
//! icon, and the transfer between a file and a model.
class VELTO_EXPORT TornavellLib_Tornavell : public TornavellLib_PluginObject
{
public:
    TornavellLib_Tornavell();
    ~TornavellLib_Tornavell() override;

    //! The format's name.
    QString DisplayName() const override;
    //! "BndlNat" for the native format, "BndlNeut" otherwise.
    QStringList CategoryNames() const override;

    virtual QString     Format() const = 0;
    //! Extensions with their dot (".stp").
    virtual QStringList FileExtensions() const = 0;
    virtual QString     IconId() const = 0;
    //! Imports the file into the model, or exports the model to the file.
    virtual bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) = 0;
    virtual bool IsNative() const;

    //! False, with a message box through the proxy, for a name that does not
    //! convert to Latin-1 (a "?" counts as such). The proxy must be set.
    bool IsAscii (const QString& theFileName) const;
};

} // namespace velto

#endif
