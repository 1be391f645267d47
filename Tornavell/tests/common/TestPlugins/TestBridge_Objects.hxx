#ifndef _TestBridge_Objects_HeaderFile
#define _TestBridge_Objects_HeaderFile

// The objects of the test plug-ins: a trivial text format ("part NAME" per
// line, each a root part holding a unit box) with an importer and an
// exporter, a mesher, an exporter of its own kind that writes the
// representation mask it was given, and objects that throw the kit's
// exceptions. Each plug-in compiles its own copy.

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <BridgeFrame_Plugin.hxx>
#include "TestBridge_Ids.hxx"
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Shape.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginMesher.hxx>
#include <TornavellLib_UIProxy.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <new>
#include <stdexcept>

namespace TestBridge {

inline QString Name (const velto::ModelData_BaseObject& theObject)
{
    return QString::fromUtf16 (reinterpret_cast<const char16_t*> (theObject.Name().Data()));
}

inline velto::Base_UTF16String ToUTF16 (const QString& theText)
{
    return velto::Base_UTF16String (reinterpret_cast<const unsigned short*> (theText.utf16()));
}

//! Fills a B-rep with a unit box on first read, and says so in a WARNING
//! record: a test sees whether and in which step the body was built.
class LazyBox : public velto::ModelData_BRepRepresentation::Provider
{
public:
    explicit LazyBox (const QString& theName) : myName (theName) {}

    void Feed (velto::ModelData_BRepRepresentation& theRep) const override
    {
        theRep.Add (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
        VELTO_LOG_WARNING ("The body of " << myName.toStdString() << " was built");
    }

private:
    QString myName;
};

//! Imports "part NAME" lines ("lazy NAME": its body built on first read);
//! "fail" returns false, "cancel" cancels the
//! status and returns false, "warn TEXT" and "error TEXT" talk through the
//! proxy. Parts read before a failure stay in the model.
class TextImporter : public velto::TornavellLib_Importer
{
public:
    QString     Format() const override { return QStringLiteral ("Test text"); }
    QStringList FileExtensions() const override { return { QStringLiteral (".ttxt") }; }
    QString     IconId() const override { return QStringLiteral ("ID_TEST"); }

    bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus& theProgress) override
    {
        QFile aFile (thePath);
        if (!aFile.open (QIODevice::ReadOnly | QIODevice::Text)) {
            return false;
        }
        QTextStream aStream (&aFile);
        while (!aStream.atEnd()) {
            const QString aLine = aStream.readLine().trimmed();
            if (aLine.startsWith (QLatin1String ("part "))) {
                velto::ModelData_BRepRepresentation aBRep (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
                theModel.AddRoot (velto::ModelData_Part (aBRep, ToUTF16 (aLine.mid (5))));
            } else if (aLine.startsWith (QLatin1String ("lazy "))) {
                velto::ModelData_BRepRepresentation aBRep (velto::ModelData_BaseObject::initialized {});
                aBRep.AddProvider (std::make_shared<LazyBox> (aLine.mid (5)));
                theModel.AddRoot (velto::ModelData_Part (aBRep, ToUTF16 (aLine.mid (5))));
            } else if (aLine == QLatin1String ("fail")) {
                return false;
            } else if (aLine == QLatin1String ("cancel")) {
                theProgress.Cancel();
                return false;
            } else if (aLine.startsWith (QLatin1String ("warn ")) && UIProxy()) {
                UIProxy()->ExecMessageBox (velto::UZBase_MessageBox::Warning, QStringLiteral ("Test"), aLine.mid (5),
                                           std::function<void (int, Qt::CheckState)>(), velto::UZBase_MessageBox::Ok, QString());
            } else if (aLine.startsWith (QLatin1String ("error ")) && UIProxy()) {
                UIProxy()->ErrorMessage (QStringLiteral ("Test"), aLine.mid (6), QStringLiteral ("details"));
            }
        }
        return true;
    }
};

//! Writes one "part NAME" line per part occurrence, after a "# HEADER" line
//! when its option "header" is set; fails on a part named failexport.
class TextExporter : public velto::TornavellLib_Exporter
{
public:
    QString     Format() const override { return QStringLiteral ("Test text"); }
    QStringList FileExtensions() const override { return { QStringLiteral (".ttxt") }; }
    QString     IconId() const override { return QStringLiteral ("ID_TEST"); }
    bool        HasOptions() override { return true; }
    void ReadSettings (QSettings* theSettings) override { myHeader = theSettings->value (QStringLiteral ("header"), myHeader).toString(); }
    void WriteSettings (QSettings* theSettings) const override { theSettings->setValue (QStringLiteral ("header"), myHeader); }

    bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) override
    {
        PartNames aNames;
        theModel.Accept (aNames);
        if (aNames.myNames.contains (QStringLiteral ("failexport"))) {
            return false;
        }
        QFile aFile (thePath);
        if (!aFile.open (QIODevice::WriteOnly | QIODevice::Text)) {
            return false;
        }
        QTextStream aStream (&aFile);
        if (!myHeader.isEmpty()) {
            aStream << "# " << myHeader << "\n";
        }
        for (const QString& aName : aNames.myNames) {
            aStream << "part " << aName << "\n";
        }
        return true;
    }

    QString myHeader;

private:
    class PartNames : public velto::ModelData_Model::VoidElementVisitor
    {
    public:
        void operator() (const velto::ModelData_Part& thePart) override { myNames.append (Name (thePart)); }
        QStringList myNames;
    };
};

class Mesher : public velto::TornavellLib_PluginMesher
{
public:
    QString DisplayName() const override { return QStringLiteral ("Test mesher"); }
    velto::internal::Base_MeshAlgoFactory MeshAlgoFactory() const override { return velto::internal::Base_MeshAlgoFactory(); }
};

//! An exporter of its own kind (like the image exporter): writes "mask N"
//! for the mask selector it was given, "mask none" without one.
class OtherExporter : public velto::TornavellLib_Exporter
{
public:
    int         TypeId() const override { return THE_OTHER_TYPE_ID; }
    QString     Format() const override { return QStringLiteral ("Test image"); }
    QStringList FileExtensions() const override { return { QStringLiteral (".timg") }; }
    QString     IconId() const override { return QStringLiteral ("ID_TIMG"); }

    bool Transfer (const QString& thePath, velto::ModelData_Model&, velto::Base_ProgressStatus&) override
    {
        QFile aFile (thePath);
        if (!aFile.open (QIODevice::WriteOnly | QIODevice::Text)) {
            return false;
        }
        auto aMask = std::dynamic_pointer_cast<velto::ModelData_RepresentationMaskSelector> (RepresentationSelector());
        QTextStream (&aFile) << "mask " << (aMask ? QString::number (aMask->Mask()) : QStringLiteral ("none")) << "\n";
        return true;
    }
};

//! Adds a part named thrown, then throws what the file's first line names:
//! "version" the unsupported-version error, "format" the unexpected-format
//! error, "memory" an allocation failure, anything else a standard exception.
class ThrowImporter : public velto::TornavellLib_Importer
{
public:
    QString     Format() const override { return QStringLiteral ("Test throw"); }
    QStringList FileExtensions() const override { return { QStringLiteral (".throw") }; }
    QString     IconId() const override { return QStringLiteral ("ID_THROW"); }

    bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) override
    {
        QFile aFile (thePath);
        QString aWhat;
        if (aFile.open (QIODevice::ReadOnly | QIODevice::Text)) {
            aWhat = QString::fromUtf8 (aFile.readLine()).trimmed();
        }
        theModel.AddRoot (velto::ModelData_Part (ToUTF16 (QStringLiteral ("thrown"))));
        Throw (aWhat);
        return true;
    }

    static void Throw (const QString& theWhat)
    {
        if (theWhat == QLatin1String ("version")) {
            throw velto::BaseError_UnsupportedVersion (ToUTF16 (QStringLiteral ("9.9")), ToUTF16 (QStringLiteral ("1.0")),
                                                       ToUTF16 (QStringLiteral ("2.0")));
        }
        if (theWhat == QLatin1String ("format")) {
            throw velto::BaseError_UnexpectedFormat (ToUTF16 (QStringLiteral ("Test throw")));
        }
        if (theWhat == QLatin1String ("memory")) {
            throw std::bad_alloc();
        }
        throw std::runtime_error ("test failure");
    }
};

//! Throws what the file's base name names (version.throw, format.throw, ...).
class ThrowExporter : public velto::TornavellLib_Exporter
{
public:
    QString     Format() const override { return QStringLiteral ("Test throw"); }
    QStringList FileExtensions() const override { return { QStringLiteral (".throw") }; }
    QString     IconId() const override { return QStringLiteral ("ID_THROW"); }

    bool Transfer (const QString& thePath, velto::ModelData_Model&, velto::Base_ProgressStatus&) override
    {
        ThrowImporter::Throw (QFileInfo (thePath).completeBaseName());
        return true;
    }
};

//! An importer offered under one id by two plug-ins; its display name tells
//! which one was registered.
template <int theVersion>
class DupImporter : public velto::TornavellLib_Importer
{
public:
    QString     Format() const override { return QStringLiteral ("Dup v%1").arg (theVersion); }
    QStringList FileExtensions() const override { return { QStringLiteral (".dup") }; }
    QString     IconId() const override { return QStringLiteral ("ID_DUP"); }
    bool Transfer (const QString&, velto::ModelData_Model&, velto::Base_ProgressStatus&) override { return true; }
};

//! A root object whose objects may carry versions of their own.
class Plugin : public velto::BridgeFrame_Plugin
{
public:
    Plugin (const QUuid& theId, std::vector<Object> theObjects, int theObjectVersion = THE_VERSION)
        : BridgeFrame_Plugin (theId, std::move (theObjects)), myObjectVersion (theObjectVersion) {}

    using BridgeFrame_Plugin::Version;
    int Version (const QUuid& theId) const override
    {
        return BridgeFrame_Plugin::Version (theId) != 0 ? myObjectVersion : 0;
    }

private:
    int myObjectVersion;
};

} // namespace TestBridge

#endif
