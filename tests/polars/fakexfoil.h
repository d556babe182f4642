#pragma once

// A stand-in for XFOIL first on PATH for the time of a test: a shell script
// that prints XFOIL's banner and, in a job's folder, writes the files a job
// reads back, so a window or a library run meets known results quickly.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A polar file as XFOIL writes it over -2° to 4° by 1°, with 2° missing (it
// did not converge).
inline const QByteArray fakePolarFile = R"(
       XFOIL         Version 6.99

 Calculated polar for: fake

 1 1 Reynolds number fixed          Mach number fixed

 xtrf =   1.000 (top)        1.000 (bottom)
 Mach =   0.000     Re =     0.100 e 6     Ncrit =   9.000  9.000

   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr  Top_Itr  Bot_Itr
  ------ -------- --------- --------- -------- -------- -------- -------- --------
   0.000   0.2500   0.00600   0.00100  -0.0500   0.6000   0.7000  21.2840 139.7160
   1.000   0.3600   0.00620   0.00110  -0.0510   0.5000   0.8000  21.2840 139.7160
   3.000   0.5800   0.00700   0.00150  -0.0530   0.3000   0.9000  21.2840 139.7160
   4.000   0.6900   0.00760   0.00180  -0.0540   0.2000   0.9500  21.2840 139.7160
  -1.000   0.1400   0.00610   0.00105  -0.0490   0.7000   0.6000  21.2840 139.7160
  -2.000   0.0300   0.00640   0.00120  -0.0480   0.8000   0.5000  21.2840 139.7160
)";

class FakeXfoil {
public:
    // behaviour: shell lines run in a job's folder with the commands in
    // $input; by default the polar above and a Cp file for each request.
    explicit FakeXfoil(const QByteArray& behaviour = defaultBehaviour()) : saved_(qgetenv("PATH"))
    {
        QFile file(folder_.filePath(QStringLiteral("xfoil")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho '       XFOIL         Version 6.99'\ninput=$(cat)\n[ -f section.dat ] || exit 0\n"
                   "echo job >> '" +
                   QFile::encodeName(jobLog()) + "'\n" + behaviour);
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder_.path()) + ":" + saved_);
    }
    ~FakeXfoil() { qputenv("PATH", saved_); }

    static QByteArray defaultBehaviour()
    {
        return "grep -q FAILING section.dat && { echo 'cannot read the file'; exit 3; }\n"
               "case \"$input\" in *'VISC 3'*) echo 'cannot read the file'; exit 3;; esac\n"
               "cat > polar.txt <<'END'\n" +
            fakePolarFile +
            "END\n"
            "printf '# x Cp\\n1 0.2\\n0.5 -0.6\\n0 1\\n0.5 -0.2\\n1 0.2\\n' > cp_v_0.txt\n"
            "printf '# x Cp\\n1 0.1\\n0.5 -0.7\\n0 1\\n0.5 -0.3\\n1 0.1\\n' > cp_i_1.txt\n";
    }

    // How many jobs reached the stand-in.
    int jobCount() const
    {
        QFile log(jobLog());
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    }

private:
    QString jobLog() const { return folder_.filePath(QStringLiteral("jobs.log")); }

    QTemporaryDir folder_;
    QByteArray saved_;
};
