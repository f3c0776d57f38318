/*
 * Converts a PDF held in memory by running the gs program found on the search path. The bytes go
 * to in.pdf inside a fresh temporary directory, and gs runs there with the arguments Arguments
 * builds. The output file is then read back. Every failure, from a missing gs to a missing output
 * file, is thrown as EVekError through Fail.
 */
#include "ghostscript_filter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "vek_error.h"

namespace {

// Two minutes; a gs that has not finished by then counts as failed.
constexpr int kGhostscriptMilliseconds = 120000;

QStringList Arguments(const TGhostscriptJob& job, const QString& out) {
  QStringList args{QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                   QStringLiteral("-dNOPAUSE")};
  args << (job.Output == TGhostscriptOutput::Eps ? QStringLiteral("-sDEVICE=eps2write")
                                                 : QStringLiteral("-sDEVICE=pdfwrite"));
  if (job.Grey) {
    args << QStringLiteral("-sColorConversionStrategy=Gray")
         << QStringLiteral("-dProcessColorModel=/DeviceGray");
  }
  // Both file names are relative and resolve in the temporary directory the process runs in.
  args << QStringLiteral("-sOutputFile=") + out << QStringLiteral("in.pdf");
  return args;
}

void Fail(const QString& why) {
  throw EVekError(why.toStdU16String());
}

}  // namespace

QByteArray ConvertPdf(const QByteArray& pdf, const TGhostscriptJob& job) {
  const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
  if (gs.isEmpty()) {
    Fail(QStringLiteral("greyscale PDF and EPS files are written with Ghostscript, which is not "
                        "installed (the package ghostscript)"));
  }
  // The directory and its files are removed when it goes out of scope, also when Fail throws.
  QTemporaryDir dir;
  QFile in(dir.filePath(QStringLiteral("in.pdf")));
  if (!dir.isValid() || !in.open(QIODevice::WriteOnly) || in.write(pdf) != pdf.size()) {
    Fail(QStringLiteral("could not write a temporary file for Ghostscript"));
  }
  in.close();
  // The same output name every time: Ghostscript derives the file's identifier from it.
  const QString out =
      job.Output == TGhostscriptOutput::Eps ? QStringLiteral("out.eps") : QStringLiteral("out.pdf");
  QProcess process;
  process.setWorkingDirectory(dir.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without a valid date, SOURCE_DATE_EPOCH reaches gs only if the inherited environment already
  // has it.
  if (job.Date.isValid()) {
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"),
                       QString::number(job.Date.toSecsSinceEpoch()));
  }
  process.setProcessEnvironment(environment);
  process.start(gs, Arguments(job, out));
  // A gs that never starts also ends up here, since waitForFinished then returns false.
  if (!process.waitForFinished(kGhostscriptMilliseconds) ||
      process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    Fail(QStringLiteral("Ghostscript failed: ") +
         QString::fromLocal8Bit(process.readAllStandardError()).simplified());
  }
  QFile result(dir.filePath(out));
  if (!result.open(QIODevice::ReadOnly)) {
    Fail(QStringLiteral("Ghostscript wrote no file"));
  }
  return result.readAll();
}
