#include <TornavellLib_Tornavell.hxx>

#include <TornavellLib_UIProxy.hxx>

#include <QCoreApplication>

namespace velto {

TornavellLib_Tornavell::TornavellLib_Tornavell() = default;

TornavellLib_Tornavell::~TornavellLib_Tornavell() = default;

QString TornavellLib_Tornavell::DisplayName() const
{
    return Format();
}

QStringList TornavellLib_Tornavell::CategoryNames() const
{
    return QStringList (QStringLiteral ("Bndl%1").arg (IsNative() ? QStringLiteral ("Nat") : QStringLiteral ("Neut")));
}

bool TornavellLib_Tornavell::IsNative() const
{
    return false;
}

bool TornavellLib_Tornavell::IsAscii (const QString& theFileName) const
{
    // Characters outside Latin-1 become "?" in the conversion, so a real "?"
    // is refused with them.
    const QByteArray aLatin1 = theFileName.toLatin1();
    if (!aLatin1.isNull() && !aLatin1.contains ('?')) {
        return true;
    }
    if (TornavellLib_UIProxy* aProxy = UIProxy()) {
        aProxy->ExecMessageBox (
            UZBase_MessageBox::Critical,
            QCoreApplication::translate ("TornavellLib_Exporter", "Cannot open this file"),
            QCoreApplication::translate (
                "TornavellLib_Exporter",
                "The file name contains non-ASCII symbols but the requested format does not support file names with "
                "such symbols.<br>If you are importing a file, please rename it. If exporting, please only use ASCII "
                "symbols in the file name."),
            std::function<void (int, Qt::CheckState)>(), UZBase_MessageBox::Close, QString());
    }
    return false;
}

} // namespace velto
