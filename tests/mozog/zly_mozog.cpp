// A small brain for the client's tests, built apart from the protocol code it tests. It plays the
// first empty cell, column by column, and before every move tells in a MESSAGE the board as it
// understands it ("x,y,field;" for every stone and block, column by column), so a test sees whether
// the client told it the board right. The first argument makes it misbehave in one way:
//   dobry            behaves
//   odmietni         ERROR to START and RECTSTART
//   spadni           aborts when asked for a move
//   skonci           exits with status 3 when asked for its second move
//   zamrzni          never answers a move
//   tvrdohlavy       never answers a move and ignores SIGTERM
//   potomok          starts a child that sleeps for ever, then never answers a move
//   zaplava          answers a move with MESSAGE lines, without end
//   nekonecny        answers a move with one line that never ends
//   utecie           ignores SIGTERM, moves into its parent's process group (the game's), and never
//                    answers a move
//   sedenie          leaves a grandchild that ignores SIGTERM in a session of its own (its parent has
//                    ended), then never answers a move
//   zatvor           closes its output when asked for a move and sleeps
//   nezmysel         answers a move with "ahoj svet"
//   mimo             answers a move off the board (its width, 0)
//   obsadene         answers a move on the first stone it knows of
//   navrhni          answers SUGGEST first, then the move it is told to PLAY
//   navrhni_inak     answers SUGGEST first, then PLAY with the cell below the one it is told
//   dlhy             sends a 100 000-byte MESSAGE and 1000 DEBUG lines before each move
//   bez_volitelnych  UNKNOWN to RESTART and TAKEBACK
//   postupnost       plays the cells of ZLY_TAHY ("x,y;x,y;..."), the first of them still empty,
//                    whatever any rule says of them; then the first empty cell
// A second argument names a file that gets every line it reads.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string rezim = "dobry";
FILE* zaznam = nullptr;
int sirka = 0, vyska = 0;
std::vector<int> plocha; // [x * vyska + y]: 0 empty, 1 own, 2 opponent's, 3 blocked
int tahov = 0;

void Povedz(const std::string& Riadok) {
    std::fputs((Riadok + "\n").c_str(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void Zamrzni() {
    for (;;) pause();
}

int& Pole(int x, int y) {
    return plocha[static_cast<size_t>(x * vyska + y)];
}

bool NaPloche(int x, int y) {
    return x >= 0 && y >= 0 && x < sirka && y < vyska;
}

void Tahni() {
    ++tahov;
    if (rezim == "spadni") std::abort();
    if (rezim == "skonci" && tahov == 2) std::exit(3);
    if (rezim == "zamrzni" || rezim == "tvrdohlavy" || rezim == "potomok" || rezim == "utecie" ||
        rezim == "sedenie")
        Zamrzni();
    // Both write in large pieces, so the pipe never empties: its reader always finds more to read.
    if (rezim == "zaplava" || rezim == "nekonecny") {
        std::string kus;
        while (kus.size() < 65536) kus += rezim == "zaplava" ? "MESSAGE still thinking\n" : "xxxxxxxx";
        for (;;)
            if (write(STDOUT_FILENO, kus.data(), kus.size()) < 0) std::exit(1);
    }
    if (rezim == "zatvor") {
        std::fclose(stdout);
        Zamrzni();
    }
    std::string mapa;
    int volneX = -1, volneY = -1, prvyX = -1, prvyY = -1;
    for (int x = 0; x < sirka; ++x)
        for (int y = 0; y < vyska; ++y) {
            if (Pole(x, y) != 0) {
                mapa += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(Pole(x, y)) + ";";
                if (prvyX < 0) prvyX = x, prvyY = y;
            } else if (volneX < 0) {
                volneX = x, volneY = y;
            }
        }
    Povedz("MESSAGE " + mapa);
    Povedz("DEBUG thinking");
    if (rezim == "dlhy") {
        Povedz("MESSAGE " + std::string(100000, 'x'));
        for (int i = 0; i < 1000; ++i) Povedz("DEBUG " + std::to_string(i));
    }
    if (rezim == "nezmysel") return Povedz("ahoj svet");
    if (rezim == "mimo") return Povedz(std::to_string(sirka) + ",0");
    if (rezim == "obsadene" && prvyX >= 0) return Povedz(std::to_string(prvyX) + "," + std::to_string(prvyY));
    if (volneX < 0) return Povedz("ERROR the board is full");
    if (rezim == "navrhni" || rezim == "navrhni_inak")
        return Povedz("SUGGEST " + std::to_string(volneX) + "," + std::to_string(volneY));
    if (rezim == "postupnost" && std::getenv("ZLY_TAHY") != nullptr) {
        const std::string tahy = std::getenv("ZLY_TAHY");
        for (size_t i = 0; i < tahy.size();) {
            int x = -1, y = -1;
            if (std::sscanf(tahy.c_str() + i, "%d,%d", &x, &y) == 2 && NaPloche(x, y) && Pole(x, y) == 0) {
                volneX = x, volneY = y;
                break;
            }
            const size_t dalsi = tahy.find(';', i);
            if (dalsi == std::string::npos) break;
            i = dalsi + 1;
        }
    }
    Pole(volneX, volneY) = 1;
    Povedz(std::to_string(volneX) + "," + std::to_string(volneY));
}

void Zacni(int x, int y) {
    if (rezim == "odmietni") return Povedz("ERROR no such board here");
    sirka = x;
    vyska = y;
    plocha.assign(static_cast<size_t>(x * y), 0);
    Povedz("OK");
}

} // namespace

int main(int argc, char** argv) {
    // An abort leaves no core file behind in the test's folder.
    const rlimit ziadne{0, 0};
    setrlimit(RLIMIT_CORE, &ziadne);
    if (argc > 1) rezim = argv[1];
    if (argc > 2) zaznam = std::fopen(argv[2], "a");
    if (rezim == "tvrdohlavy") std::signal(SIGTERM, SIG_IGN);
    if (rezim == "potomok" && fork() == 0) Zamrzni();
    if (rezim == "utecie") {
        std::signal(SIGTERM, SIG_IGN);
        setpgid(0, getpgid(getppid()));
    }
    if (rezim == "sedenie") {
        const pid_t dieta = fork();
        if (dieta == 0) {
            setsid();
            if (fork() == 0) {
                std::signal(SIGTERM, SIG_IGN);
                Zamrzni();
            }
            _exit(0);
        }
        waitpid(dieta, nullptr, 0);
    }

    char riadok[1 << 16];
    bool doska = false;
    while (std::fgets(riadok, sizeof riadok, stdin)) {
        riadok[std::strcspn(riadok, "\r\n")] = '\0';
        if (riadok[0] == '\0') continue;
        if (zaznam) {
            std::fprintf(zaznam, "%s\n", riadok);
            std::fflush(zaznam);
        }
        int x = 0, y = 0, z = 0;
        if (doska) {
            if (std::strcmp(riadok, "DONE") == 0) {
                doska = false;
                Tahni();
            } else if (std::sscanf(riadok, "%d,%d,%d", &x, &y, &z) == 3 && NaPloche(x, y)) {
                Pole(x, y) = z;
            }
        } else if (std::sscanf(riadok, "START %d", &x) == 1) {
            Zacni(x, x);
        } else if (std::sscanf(riadok, "RECTSTART %d,%d", &x, &y) == 2) {
            Zacni(x, y);
        } else if (std::strncmp(riadok, "INFO", 4) == 0) {
        } else if (std::strcmp(riadok, "BEGIN") == 0) {
            Tahni();
        } else if (std::sscanf(riadok, "TURN %d,%d", &x, &y) == 2 && NaPloche(x, y)) {
            Pole(x, y) = 2;
            Tahni();
        } else if (std::sscanf(riadok, "PLAY %d,%d", &x, &y) == 2 && NaPloche(x, y)) {
            Pole(x, y) = 1;
            Povedz(std::to_string(x) + "," + std::to_string(rezim == "navrhni_inak" ? y + 1 : y));
        } else if (std::strcmp(riadok, "BOARD") == 0) {
            doska = true;
            plocha.assign(plocha.size(), 0);
        } else if (rezim == "bez_volitelnych" &&
                   (std::strcmp(riadok, "RESTART") == 0 || std::strncmp(riadok, "TAKEBACK", 8) == 0)) {
            Povedz("UNKNOWN not here");
        } else if (std::strcmp(riadok, "RESTART") == 0) {
            plocha.assign(plocha.size(), 0);
            Povedz("OK");
        } else if (std::sscanf(riadok, "TAKEBACK %d,%d", &x, &y) == 2 && NaPloche(x, y)) {
            Pole(x, y) = 0;
            Povedz("OK");
        } else if (std::strcmp(riadok, "END") == 0) {
            return 0;
        } else if (std::strcmp(riadok, "ABOUT") == 0) {
            Povedz("name=\"zly\"");
        } else {
            Povedz("UNKNOWN " + std::string(riadok));
        }
    }
    return 0;
}
