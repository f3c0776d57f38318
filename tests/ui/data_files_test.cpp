// Finding the shipped files: installed under a prefix, in a build folder, in the standard data
// folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "nelvo_data_files.h"

namespace {

class DataFilesTest : public ::testing::Test {
 protected:
  // SetUp points both XDG data variables at subfolders of the temporary folder, so the search of
  // the standard data folders sees only files the cases create there; TearDown puts the saved
  // values back.
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    // The machine's own data folders (an installed Nelvo among them) must not answer.
    FSavedHome = qgetenv("XDG_DATA_HOME");
    FSavedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", Path("data-home").toUtf8());
    qputenv("XDG_DATA_DIRS", Path("data-dirs").toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", FSavedHome);
    qputenv("XDG_DATA_DIRS", FSavedDirs);
  }

  // Every path a test uses lies inside the temporary folder; Path("") is that folder itself.
  QString Path(const QString& relative) const { return FDir.filePath(relative); }
  // Parent folders are made first, then an empty file; the QFile closes when it goes out of scope.
  void MakeFile(const QString& relative) const {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(relative)).absolutePath()));
    QFile file(Path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  void MakeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(Path(relative))); }

  QTemporaryDir FDir;
  QByteArray FSavedHome;
  QByteArray FSavedDirs;
};

TEST_F(DataFilesTest, TheWordListIsFoundWhereverTheProgramLies) {
  struct Case {
    const char* Name;
    QStringList Files;
    QString Exe;
    QString Expected;
  };
  // The cases give the search order by example: share/nelvo under the executable's prefix beats a
  // list in bin/, a list named after the executable next to it, the user's data folder before the
  // system's, and, with nothing found, the name next to the executable even though no such file
  // exists.
  const Case cases[] = {
      {"installed under the executable's prefix, before a list in bin/",
       {"usr/bin/nelvo.cwl", "usr/share/nelvo/nelvo.cwl", "data-dirs/nelvo/nelvo.cwl"},
       "usr/bin/nelvo",
       "usr/share/nelvo/nelvo.cwl"},
      {"a build folder: next to the executable, named after it",
       {"build/app/nelvo-dev.cwl", "data-dirs/nelvo/nelvo.cwl"},
       "build/app/nelvo-dev",
       "build/app/nelvo-dev.cwl"},
      {"in a standard data folder, the user's before the system's",
       {"data-home/nelvo/nelvo.cwl", "data-dirs/nelvo/nelvo.cwl"},
       "opt/bin/nelvo",
       "data-home/nelvo/nelvo.cwl"},
      {"nowhere: the name next to the executable", {}, "opt/bin/nelvo", "opt/bin/nelvo.cwl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The folder is wiped and made again between cases, so files left by one case cannot answer
    // the next.
    ASSERT_TRUE(QDir(Path("")).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(Path("")));
    for (const QString& file : c.Files) {
      MakeFile(file);
    }
    // cleanPath makes a returned path with "..", "." or doubled separators compare equal to the
    // plainly built expected path.
    EXPECT_EQ(QDir::cleanPath(FindDefaultWordList(Path(c.Exe))), Path(c.Expected));
  }
}

TEST_F(DataFilesTest, TheExamplesAreInstalledOrLinkedFromTheSourceTree) {
  MakeFolder("usr/share/nelvo/examples");
  MakeFile("usr/bin/nelvo");
  // The result is compared as a canonical path, so links and relative parts are resolved.
  EXPECT_EQ(FindExamplesFolder(Path("usr/bin/nelvo")),
            QFileInfo(Path("usr/share/nelvo/examples")).canonicalFilePath());

  // The build puts a link to the source tree's examples next to the executable; the dialogs
  // open where the files really are.
  MakeFolder("source/examples");
  MakeFile("build/app/nelvo");
  // A symbolic link named examples beside the executable; the expected result is the link's
  // target, not the link.
  ASSERT_TRUE(QFile::link(Path("source/examples"), Path("build/app/examples")));
  EXPECT_EQ(FindExamplesFolder(Path("build/app/nelvo")),
            QFileInfo(Path("source/examples")).canonicalFilePath());

  MakeFile("elsewhere/nelvo");
  // No examples folder anywhere the search looks gives an empty string.
  EXPECT_EQ(FindExamplesFolder(Path("elsewhere/nelvo")), "");
}

}  // namespace
